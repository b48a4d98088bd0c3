/*
 * Fills an overlay with the main menu: a heading, four buttons in a column and two small footer
 * texts. It keeps no state of its own; the caller opens the overlay and passes in what each button
 * does. The buttons share one pair of hover handlers, which work with the widgets' Quitablak flag.
 */
#include "shell/main_menu.h"

#include <string>

#include "shell/identity.h"

namespace vexlor {
namespace {

using namespace platform;

constexpr auto ContinueEgerbe = &Widgets::lightUnlessSuppressed; ///< The pointer enters CONTINUE.
constexpr auto ContinueEgerki = &Widgets::restoreAndAllowHover;  ///< The pointer leaves CONTINUE.
constexpr auto StartEgerbe = &Widgets::lightUnlessSuppressed;    ///< The pointer enters START.
constexpr auto StartEgerki = &Widgets::restoreAndAllowHover;     ///< The pointer leaves START.
constexpr auto MLevelsEgerbe = &Widgets::lightUnlessSuppressed;  ///< The pointer enters LEVELS.
constexpr auto MLevelsEgerki = &Widgets::restoreAndAllowHover;   ///< The pointer leaves LEVELS.
constexpr auto InfoEgerbe = &Widgets::lightUnlessSuppressed;     ///< The pointer enters HELP.
constexpr auto InfoEgerki = &Widgets::restoreAndAllowHover;      ///< The pointer leaves HELP.

} // namespace

void buildMainMenu(Container& overlay, const Canvas& canvas, Widgets& widgets,
                   const MainMenuActions& actions) {
    widgets.Quitablak = true;
    overlay.on(EventType::Release, doing([&widgets] { widgets.Swipefalse(); }));
    widgets.label(overlay, "VEXLOR", 50, centredOn(canvas.offCentre(0, -195)));

    // The four entries differ only in text, height and handlers. Their heights run from -80 to 160
    // in steps of 80, measured from the canvas centre. An empty action is passed on as it is,
    // which is how CONTINUE comes to be disabled.
    const auto entry = [&](const char* text, double y, const Action& action, auto enter, auto leave) {
        widgets.button(overlay, {text, 30, centredOn(canvas.offCentre(0, y)), doing(action), enter, leave});
    };
    entry("CONTINUE", -80, actions.resume, ContinueEgerbe, ContinueEgerki);
    entry("START", 0, actions.start, StartEgerbe, StartEgerki);
    entry("LEVELS", 80, actions.levels, MLevelsEgerbe, MLevelsEgerki);
    entry("HELP", 160, actions.help, InfoEgerbe, InfoEgerki);

    const double footer = canvas.Magassag - 15;
    widgets.label(overlay, std::string("CREATED BY ") + Creator, 10, {{795, footer}, Align::Right});
    widgets.label(overlay, std::string("VERSION: ") + Version, 10, {{4, footer}, Align::Left});
}

} // namespace vexlor
