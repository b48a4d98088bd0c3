#include "shell/quit_dialog.h"

namespace vexlor {
namespace {

constexpr auto QuitOkEgerbe = &Widgets::lightUnlessSuppressed; ///< The pointer enters YES.
constexpr auto QuitOkEgerki = &Widgets::restoreAndAllowHover;  ///< The pointer leaves YES.
constexpr auto QuitNoEgerbe = &Widgets::lightUnlessSuppressed; ///< The pointer enters NO.
constexpr auto QuitNoEgerki = &Widgets::restoreAndAllowHover;  ///< The pointer leaves NO.

} // namespace

void buildQuitDialog(platform::Container& overlay, const Canvas& canvas, Widgets& widgets, const Action& yes,
                     const Action& no) {
    const auto at = [&](double dx, double dy) { return centredOn(canvas.offCentre(dx, dy)); };
    widgets.Quitablak = true;
    widgets.label(overlay, "ARE YOU SURE YOU WANT TO QUIT?", 30, at(0, -50));
    widgets.button(overlay, {"YES", 30, at(-100, 40), doing(yes), QuitOkEgerbe, QuitOkEgerki});
    Button SorQuitNo{"NO", 30, at(100, 40), doing(no), QuitNoEgerbe, QuitNoEgerki}; // The NO button.
    SorQuitNo.once = true;
    widgets.button(overlay, SorQuitNo);
}

} // namespace vexlor
