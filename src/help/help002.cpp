#include "help/scripts.h"

namespace vexlor {

HelpData Help002() {
    // clang-format off
    const Figure scene = expand({
        {0, {-10,   0,  10}, kUnturned, "......"},
        {0, { 10,   0,  10}, kUnturned, "...#.."},
        {1, {-10,   0, -10}, kUnturned, "......"},
        {2, { 10, -20,  10}, kUnturned, "......"},
    });
    // clang-format on
    Recorder film(scene);

    // A close look at the grey face.
    TravellingCopy copy(scene, {.element = kAnchor,
                                .group = 1,
                                .listed = TravellingCopy::Listed::BeforeGroup,
                                .out = {-0.5, 0, -0.5},
                                .back = {0.5, 0, 1}});
    film.restUntil(5);
    film.flyOut(copy, 20);
    film.flyBack(copy, 1);
    film.freezeUntil(36);
    film.flyBack(copy, 18);

    // On purpose, the way back overshoots, and the copy snaps home: for one frame the group is there twice.
    Figure home = film.picture();
    const Element group(home[kAnchor].begin() + kSlots, home[kAnchor].end());
    home[kAnchor].insert(home[kAnchor].end(), group.begin(), group.end());
    film.record(home);

    // The top cube rolls onto the grey face, sinks in and bounces back.
    film.finger(62, straightTrack({30, -90}, {30, 40}, 14));
    film.restUntil(73);
    film.bounce({.element = 2, .pivot = {0, -10, 0}, .axis = Axis::X, .steps = kHalfTurn + 1});

    // It goes the long way round instead: along the anchor, onto the other cube...
    const FingerTrack swipeRight{{-244.8, 131.2}, {-230.4, 131.2}, {-224, 131.2}, {-208, 132.8},
                                 {-192, 132.8},   {-172.8, 132.8}, {-152, 132.8}, {-137.6, 132.8},
                                 {-116.8, 134.4}, {-113.6, 134.4}};
    film.restUntil(119);
    film.swipe(swipeRight, 9);

    film.finger(133, {{10, -90}});
    film.finger(134, straightTrack({7, -90}, {-11, -30}, 7));
    film.restUntil(136);
    film.roll({.element = 2, .pivot = {0, -10, 20}, .axis = Axis::Z, .steps = -kQuarterTurn});

    film.finger(151, straightTrack({10, -80}, {3, -10}, 8));
    film.restUntil(157);
    film.roll({.element = 2, .pivot = {-20, -10, 0}, .axis = Axis::X, .steps = kQuarterTurn});

    const FingerTrack swipeLeft{{161.6, 169.6}, {129.6, 168},   {84.8, 168},  {57.6, 168},
                                {11.2, 163.2},  {-17.6, 161.6}, {-36.8, 160}, {-38.4, 160}};
    film.finger(168, {{203.2, 142.4}});
    film.restUntil(169);
    film.swipe(swipeLeft, 6);

    // ...and down its side, which holds it in front of the grey face.
    const FingerTrack lastDrag{{-35, -70}, {-34, -60}, {-32, -50}, {-30, -40}, {-28, -30},
                               {-26, -20}, {-24, -10}, {-23, 0},   {-20, 10}};
    film.finger(180, lastDrag);
    film.restUntil(184);
    film.roll({.element = 2, .pivot = {0, -10, -20}, .axis = Axis::Z, .steps = kHalfTurn});
    film.restUntil(215);
    return film.finish(204);
}

} // namespace vexlor
