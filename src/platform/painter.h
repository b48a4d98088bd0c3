#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/drawing.h"
#include "platform/handle.h"

namespace platform {

class DisplayObject;
class Font;
class Stage;

/// Someone else's memory to paint in: 0x00RRGGBB words, row by row.
struct Pixels {
    void* data;
    int width;
    int height;
    int stride; ///< Bytes from one row to the next.
};

/// Paints the display tree, anti-aliased.
class Painter {
public:
    /// Both near-white texts and black outlines read well on it.
    static constexpr Rgb kBackdrop = 0x46505E;

    explicit Painter(const Pixels& pixels);

    /// The whole picture, from the backdrop up.
    void paint(const Stage& stage);

    // What display objects paint themselves with, each in its own coordinates.
    void draw(const DisplayObject& object);
    void draw(const Drawing& drawing);
    void draw(char character, const Font& font, double size, Vec origin, Rgb colour);

private:
    void use(const Paint& paint);

    Handle<cairo_t, cairo_destroy> cairo_;
};

} // namespace platform
