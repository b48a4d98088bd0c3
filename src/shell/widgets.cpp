/*
 * Writes the game's texts and colours them letter by letter. A button is such a text plus an
 * invisible container over its box, which takes the presses, clicks and rollovers; its look
 * handlers then recolour the text beneath. Colours are set per letter, so new wording goes through
 * setText, which colours the field afresh.
 */
#include "shell/widgets.h"

#include <algorithm>
#include <array>
#include <span>

namespace vexlor {
namespace {

using namespace platform;

template <std::size_t size>
constexpr std::array<Rgb, size> palette(Rgb colour) {
    // Betuszinezes redraws until the entry differs from the last three, so with three entries or
    // fewer its loop might not end.
    static_assert(size > 3, "a letter's entry differs from those of the three before it");
    std::array<Rgb, size> entries{};
    entries.fill(colour);
    return entries;
}

// Letters draw their colours at random, though for now each palette holds a single shade.
constexpr auto BetuSzinDisabled = palette<15>(0x888888); ///< The palette of the disabled look.
constexpr auto BetuSzin = palette<18>(0xEEEEFF);         ///< The palette of the normal look.
constexpr auto BetuSzinEger = palette<17>(0xBBBBCC);     ///< The palette of the hover look.

/// In the order of `TextLook`.
constexpr std::array<std::span<const Rgb>, 3> kPalettes{BetuSzinDisabled, BetuSzin, BetuSzinEger};

} // namespace

Text Widgets::label(Container& parent, std::string text, double size, const Place& place) {
    return write(parent, std::move(text), {myKFont, size}, place);
}

Text Widgets::button(Container& parent, const Button& button) {
    Text field = write(parent, button.text, {myFont, button.size}, button.place);
    // A box from y 10 to 30 becomes 10 to 35 with a reach of 5, and 5 to 30 with -5.
    Rect box = field->bounds();
    (button.reach < 0 ? box.min : box.max).y += button.reach;
    const auto area = parent.make<Container>("", Drawing().fill(outline(box), kInvisible));
    if (!button.action) {
        Betuszinezes(*field, TextLook::Disabled);
        return field;
    }

    makeClickable(*area, button.action, button.once);
    // An enabled button needs both look handlers, since calling an empty std::function throws. The
    // captured shared pointer keeps the field alive as long as the handler.
    area->on(EventType::RollOver,
             [this, field, enter = button.Egerbe](const Event&) { enter(*this, *field); });
    area->on(EventType::RollOut,
             [this, field, leave = button.Egerki](const Event&) { leave(*this, *field); });
    return field;
}

void Widgets::makeClickable(Container& area, const Handler& action, bool once) const {
    area.handCursor = !Mobil;
    if (Mobil) area.on(EventType::Press, action);
    if (!Mobil || !once) area.on(EventType::Click, action);
}

void Widgets::setText(TextField& field, std::string text) {
    field.setText(std::move(text));
    restore(field);
}

void Widgets::Betuszinezes(TextField& field, TextLook look) {
    const std::span<const Rgb> entries = kPalettes[static_cast<int>(look)];
    // -1 matches no entry, so the first letter draws freely.
    std::array recent{-1, -1, -1};
    for (std::size_t letter = 0; letter < field.text().size(); ++letter) {
        int entry = 0;
        do {
            entry = static_cast<int>(random_() * static_cast<double>(entries.size()));
        } while (std::ranges::count(recent, entry) > 0);
        // A ring of three: letter 3 overwrites the entry of letter 0.
        recent[letter % recent.size()] = entry;
        field.setColour(letter, entries[entry]);
    }
}

void Widgets::lightOnPlayScreen(TextField& field) {
    if (!layers_.anyOpen()) light(field);
}

void Widgets::lightUnlessSuppressed(TextField& field) {
    if (!Quitablak) light(field);
}

void Widgets::restoreAndAllowHover(TextField& field) {
    restore(field);
    Quitablak = false;
}

Text Widgets::write(Container& parent, std::string text, const TextFormat& format, const Place& place) {
    Text field = parent.make<TextField>(format, place.align);
    setText(*field, std::move(text));
    // The height is known once the text is set: a box 20 high, centred on y 100, starts at 90.
    field->setPosition(place.at - Vec{0, place.middle ? field->bounds().size().y / 2 : 0});
    return field;
}

} // namespace vexlor
