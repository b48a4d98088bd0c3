#pragma once

#include <cairo.h>

#include <array>
#include <span>

#include "platform/handle.h"

namespace platform {

/// A typeface for ASCII text. Its measures are for size 1.
class Font {
public:
    struct Glyph {
        unsigned index;
        double advance;
    };

    /// From the bytes of a font file, which must stay for the whole run.
    explicit Font(std::span<const unsigned char> file);

    Glyph glyph(char character) const;
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    cairo_font_face_t* face() const { return face_.get(); }

private:
    Handle<cairo_font_face_t, cairo_font_face_destroy> face_;
    std::array<Glyph, 128> glyphs_{};
    double ascent_ = 0;
    double descent_ = 0;
};

} // namespace platform
