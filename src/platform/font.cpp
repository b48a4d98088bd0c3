/*
 * Reads a font from memory, keeps its metrics as fractions of the em and wraps its face for Cairo.
 * FreeType does not copy the bytes, so they must outlast the face, including any use Cairo still
 * makes of it.
 */
#include "platform/font.h"

#include <cairo-ft.h>
#include <freetype/ftadvanc.h>

#include <stdexcept>

namespace platform {
namespace {

// Cairo tells keys apart by address, so the value does not matter.
constexpr cairo_user_data_key_t kLibraryKey{};

} // namespace

Font::Font(std::span<const unsigned char> file) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("cannot start FreeType");
    Handle<FT_LibraryRec_, FT_Done_FreeType> library(opened);

    FT_Face face = nullptr; // Owned by the library.
    if (FT_New_Memory_Face(library.get(), file.data(), static_cast<FT_Long>(file.size()), 0, &face) != 0) {
        throw std::runtime_error("cannot read a font");
    }

    const double em = face->units_per_EM;
    ascent_ = face->ascender / em;
    // Descenders are normally negative in the font, so the sign is turned to give a depth.
    descent_ = -face->descender / em;
    for (std::size_t code = 0; code < glyphs_.size(); ++code) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 1024 with an em of 2048 becomes 0.5.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        glyphs_[code] = {index, static_cast<double>(advance) / em};
    }

    // Cairo's caches may hold on to the face after we have let go, so it gets to close the library.
    face_.reset(cairo_ft_font_face_create_for_ft_face(face, 0));
    cairo_font_face_set_user_data(face_.get(), &kLibraryKey, library.release(),
                                  [](void* data) { FT_Done_FreeType(static_cast<FT_Library>(data)); });
}

Font::Glyph Font::glyph(char character) const {
    // A plain char may be signed, and a negative one would otherwise become a huge index.
    const auto code = static_cast<unsigned char>(character);
    return glyphs_[code < glyphs_.size() ? code : '?'];
}

} // namespace platform
