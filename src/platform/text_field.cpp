/*
 * Lays out one line of text by adding up glyph advances, with a colour for each character.
 * Painting and hit testing share the box from ownBounds, which is worked out anew from text, font
 * and alignment on each call.
 */
#include "platform/text_field.h"

#include <utility>

#include "platform/painter.h"

namespace platform {
namespace {

constexpr double kGutter = 2; ///< Between the text and each side of its box.

} // namespace

void TextField::setText(std::string text) {
    text_ = std::move(text);
    // Keeps one colour for each character, since paint indexes both lists with the same number.
    colours_.assign(text_.size(), 0);
    markChanged();
}

// The character must lie within the text. Setting the colour it already has marks no change.
void TextField::setColour(std::size_t character, Rgb colour) {
    if (std::exchange(colours_[character], colour) != colour) markChanged();
}

Container* TextField::hit(Vec point) {
    return ownBounds().contains(point) ? parent() : nullptr;
}

void TextField::paint(Painter& painter) const {
    Vec origin = ownBounds().min + Vec{kGutter, kGutter + format_.font.ascent() * format_.size};
    for (std::size_t i = 0; i < text_.size(); ++i) {
        painter.draw(text_[i], format_.font, format_.size, origin, colours_[i]);
        origin.x += format_.font.glyph(text_[i]).advance * format_.size;
    }
}

Rect TextField::ownBounds() const {
    double width = 2 * kGutter;
    for (const char character : text_) width += format_.font.glyph(character).advance * format_.size;
    const double height = 2 * kGutter + (format_.font.ascent() + format_.font.descent()) * format_.size;
    // A box 60 wide begins at x 0, -30 or -60 for left, centre and right.
    const double left = align_ == Align::Left ? 0 : align_ == Align::Centre ? -width / 2 : -width;
    return {{left, 0}, {left + width, height}};
}

} // namespace platform
