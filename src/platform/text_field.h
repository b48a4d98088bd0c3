#pragma once

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/font.h"

namespace platform {

struct TextFormat {
    const Font& font;
    double size;
};

/// What stays in place when a text field fits itself to a new text.
enum class Align { Left, Centre, Right };

/// One line of text in a box that fits it. The field's position is the top of the box, at its left edge,
/// centre or right edge. Where the box is hit, the field's container is.
class TextField : public DisplayObject {
public:
    TextField(const TextFormat& format, Align align) : format_(format), align_(align) {}

    const std::string& text() const { return text_; }
    /// The new text is black.
    void setText(std::string text);

    Rgb colour(std::size_t character) const { return colours_[character]; }
    void setColour(std::size_t character, Rgb colour);

    Container* hit(Vec point) override;
    void paint(Painter& painter) const override;

protected:
    Rect ownBounds() const override;

private:
    TextFormat format_;
    Align align_;
    std::string text_;
    std::vector<Rgb> colours_;
};

} // namespace platform
