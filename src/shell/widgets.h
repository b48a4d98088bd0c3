#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "assets.h"
#include "platform/platform.h"
#include "platform/text_field.h"
#include "shell/layers.h"

namespace vexlor {

class Widgets;

using Action = std::function<void()>;
using Text = std::shared_ptr<platform::TextField>;

enum class TextLook { Disabled, Normal, Hover };

/// Where a text goes: the top of its box, at the point that `align` names.
struct Place {
    Vec at;
    platform::Align align = platform::Align::Centre;
    bool middle = false; ///< `at` is halfway down the box instead.
};

constexpr Place centredOn(Vec point) {
    return {point, platform::Align::Centre, true};
}

/// A text with an invisible hit area over it.
struct Button {
    using LookHandler = std::function<void(Widgets&, platform::TextField&)>;

    std::string text;
    double size;
    Place place;
    platform::Handler action; ///< Without one, the button is disabled.
    LookHandler Egerbe;       ///< The pointer enters.
    LookHandler Egerki;       ///< The pointer leaves.
    double reach = 0;         ///< How far the hit area extends below the text, or above it if negative.
    bool once = false;        ///< On a gesture device it acts on the press only, not on the click as well.
};

/// The handler for an action that has no use for the event; none for none.
inline platform::Handler doing(Action action) {
    if (!action) return nullptr;
    return [action = std::move(action)](const platform::Event&) { action(); };
}

/// Makes every text and button of the game, and keeps their looks.
class Widgets {
public:
    Widgets(platform::Random& random, const Layers& layers, bool Mobil)
        : Mobil(Mobil), random_(random), layers_(layers) {}

    Text label(platform::Container& parent, std::string text, double size, const Place& place);
    Text button(platform::Container& parent, const Button& button);
    /// Lets any container act as a button does on this device.
    void makeClickable(platform::Container& area, const platform::Handler& action, bool once = false) const;
    void setText(platform::TextField& field, std::string text);
    /// Colours a text, letter by letter, from the palette of a look.
    void Betuszinezes(platform::TextField& field, TextLook look);

    // The look handlers that buttons choose from.
    void light(platform::TextField& field) { Betuszinezes(field, TextLook::Hover); }
    void lightOnPlayScreen(platform::TextField& field);
    void lightUnlessSuppressed(platform::TextField& field);
    void restore(platform::TextField& field) { Betuszinezes(field, TextLook::Normal); }
    void restoreAndAllowHover(platform::TextField& field);

    /// A release on the main menu or the level-select screen: ends both suppressions.
    void Swipefalse() { Swipevan = Quitablak = false; }

    const bool Mobil;       ///< A gesture device.
    bool Quitablak = false; ///< No hover, so that a new button under a resting pointer stays unlit.
    bool Swipevan = false; ///< A swipe has turned the page, so the finger that made it must not pick a level.

private:
    Text write(platform::Container& parent, std::string text, const platform::TextFormat& format,
               const Place& place);

    platform::Random& random_;
    const Layers& layers_;
    platform::Font myFont{assets::Vexlor_MyFont};   ///< The button font.
    platform::Font myKFont{assets::Vexlor_MyKFont}; ///< The label font.
};

} // namespace vexlor
