/*
 * Fills the overlay shown after a solved level with buttons, texts and one or two rating cubes.
 * Everything but the overlay itself hangs on a panel placed at the canvas centre, so positions are
 * offsets from there. The previous best decides between the record layout and the one that
 * compares two results.
 */
#include "shell/complete_panel.h"

#include <string>

#include "shell/rating_cube.h"

namespace vexlor {
namespace {

using namespace platform;

/// Like everything on it, measured from the canvas centre.
constexpr Rect kPanel{{-200, -210}, {200, 210}};

constexpr auto NLSReplayEgerbe = &Widgets::light;   ///< The pointer enters REPLAY.
constexpr auto NLSReplayEgerki = &Widgets::restore; ///< The pointer leaves REPLAY.
constexpr auto NLSLevelsEgerbe = &Widgets::light;   ///< The pointer enters LEVELS.
constexpr auto NLSLevelsEgerki = &Widgets::restore; ///< The pointer leaves LEVELS.
constexpr auto NLSNextEgerbe = &Widgets::light;     ///< The pointer enters NEXT.
constexpr auto NLSNextEgerki = &Widgets::restore;   ///< The pointer leaves NEXT.

} // namespace

void buildCompletePanel(Container& overlay, const Canvas& canvas, Widgets& widgets,
                        const CompletePanel& contents) {
    Container& panel = *overlay.make<Container>("panel", Drawing().fill(outline(kPanel), {0x000000, 0.8}));
    panel.setPosition(canvas.centre());

    // Only the text, x, action and pointer handlers differ between the buttons; size 22 and the
    // row 165 below the centre are common to them.
    const auto button = [&](const char* text, double x, const Handler& action, auto enter, auto leave) {
        widgets.button(panel, {text, 22, centredOn({x, 165}), action, enter, leave});
    };
    // The replay action is a handler already and goes in as it is, while the plain actions are
    // wrapped by doing.
    button("REPLAY", -125, contents.replay, NLSReplayEgerbe, NLSReplayEgerki);
    button("LEVELS", 20, doing(contents.levels), NLSLevelsEgerbe, NLSLevelsEgerki);
    // An empty action means that there is no next level, so the button is left out.
    if (contents.next) button("NEXT", 145, doing(contents.next), NLSNextEgerbe, NLSNextEgerki);

    const auto ratingOf = [&](int steps, const RatingCube& cube) {
        panel.make<Shape>("rating", cube.draw(contents.limits.rating(steps)));
    };
    const std::string steps = "STEP NUMBER: " + std::to_string(contents.steps);
    widgets.label(panel, "LEVEL COMPLETED!", 25, centredOn({0, -170}));
    // The best is from before this solve, so 0 makes a first solve a record. Equalling it does
    // not: 12 steps against a best of 12 shows "BEST: 12".
    if (contents.best == 0 || contents.steps < contents.best) {
        widgets.label(panel, "NEW RECORD!", 22, centredOn({0, 60}));
        widgets.label(panel, steps, 22, centredOn({0, 110}));
    } else {
        widgets.label(panel, steps, 22, centredOn({0, 60}));
        const Text best = widgets.label(panel, "BEST: " + std::to_string(contents.best), 18, {{-20, 101}});
        // The label has to exist first, because its width depends on the number: if its right edge
        // is at x 50, the small cube goes to x 65.
        ratingOf(contents.best, {{best->bounds().max.x + 15, 125}, 0.8});
    }
    // Both layouts get the large cube, which rates the solve just made.
    ratingOf(contents.steps, {{-55, 40}, 5});
}

} // namespace vexlor
