/*
 * Paints the display tree into the caller's memory through one cairo context. paint() fills the
 * backdrop, clips to the stage's shown size and draws the root; objects then call back into draw()
 * for their marks and characters. Colour, path and matrix all live in that shared context, so each
 * drawing step sets its own colour, uses up its path and leaves the matrix as it found it.
 */
#include "platform/painter.h"

#include <cmath>

#include "platform/font.h"
#include "platform/stage.h"

namespace platform {

Painter::Painter(const Pixels& pixels) {
    // The context keeps its own reference to the surface, so this handle may let go. The pixels
    // are not copied and must outlive the Painter.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels.data), CAIRO_FORMAT_RGB24,
                                            pixels.width, pixels.height, pixels.stride));
    cairo_.reset(cairo_create(surface.get()));
    cairo_set_line_cap(cairo_.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
    // An outline inside another in the same path leaves a hole, whichever way round it runs.
    cairo_set_fill_rule(cairo_.get(), CAIRO_FILL_RULE_EVEN_ODD);

    // Text is laid out once and shown at any scale, so hinting must not change its widths.
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo_.get(), options.get());
}

void Painter::paint(const Stage& stage) {
    cairo_t* const cr = cairo_.get();
    cairo_reset_clip(cr);
    use({kBackdrop});
    cairo_paint(cr);

    // Whole pixels: a clip that cuts through them is slow.
    cairo_rectangle(cr, 0, 0, std::round(stage.shownSize().x), std::round(stage.shownSize().y));
    cairo_clip(cr);
    draw(stage.root());
    cairo_surface_flush(cairo_get_target(cr));
}

void Painter::draw(const DisplayObject& object) {
    cairo_t* const cr = cairo_.get();
    const auto& [position, scale, rotation] = object.transform();
    cairo_matrix_t outer;
    cairo_get_matrix(cr, &outer);
    // The call made last acts on a point first, which gives the order of Transform::toParent().
    // With scale 2, rotation 90 and position (10, 5), the point (1, 0) becomes (2, 0), then (0,
    // 2), then (10, 7).
    cairo_translate(cr, position.x, position.y);
    cairo_rotate(cr, rotation * kRadiansPerDegree);
    cairo_scale(cr, scale.x, scale.y);
    object.paint(*this);
    cairo_set_matrix(cr, &outer);
}

void Painter::draw(const Drawing& drawing) {
    cairo_t* const cr = cairo_.get();
    for (const auto& [path, pen, kind] : drawing.marks()) {
        if (pen.paint.alpha == 0) continue;
        use(pen.paint);
        // On an empty path the first cairo_line_to() only sets the starting point.
        for (const Vec point : path) cairo_line_to(cr, point.x, point.y);
        cairo_set_antialias(cr, kind == Drawing::Kind::Tile ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
        if (kind != Drawing::Kind::Stroke) {
            cairo_fill(cr);
            continue;
        }
        // A width of 0 means one pixel at any scale: under a scale of 4 a pixel is 0.25 units
        // long, and that becomes the width.
        Vec pixel{1, 0};
        cairo_device_to_user_distance(cr, &pixel.x, &pixel.y);
        cairo_set_line_width(cr, pen.width > 0 ? pen.width : length(pixel));
        cairo_stroke(cr);
    }
}

void Painter::draw(char character, const Font& font, double size, Vec origin, Rgb colour) {
    const cairo_glyph_t glyph{font.glyph(character).index, origin.x, origin.y};
    use({colour});
    cairo_set_font_face(cairo_.get(), font.face());
    cairo_set_font_size(cairo_.get(), size);
    cairo_show_glyphs(cairo_.get(), &glyph, 1);
}

void Painter::use(const Paint& paint) {
    const auto channel = [&](int shift) { return ((paint.colour >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo_.get(), channel(16), channel(8), channel(0), paint.alpha);
}

} // namespace platform
