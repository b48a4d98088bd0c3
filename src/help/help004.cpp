#include "help/scripts.h"

namespace vexlor {

HelpData Help004() {
    // clang-format off
    Figure scene = expand({
        {0, {-10,   0, -20}, kUnturned, "......"},
        {0, {-10,   0,   0}, kUnturned, "......"},
        {0, {-10,   0,  20}, kUnturned, "......"},
        {0, { 10,   0,  20}, kUnturned, "...R.."},
        {1, {-10, -20,   0}, kUnturned, "......"},
    }, Seams::Joints);
    // clang-format on
    // The blocker in front of the red face. It needs no box, since the script says where the cube bounces;
    // its centre points are off the grid, so that nothing touches it.
    GroupFaces blocker;
    for (Face& face : blocker) face.centre = {0, 0, 3};
    insertIntoAnchor(scene, 4, blocker);
    Recorder film(scene);

    // A close look at the red face.
    TravellingCopy copy(scene, {.element = kAnchor,
                                .group = 3,
                                .listed = TravellingCopy::Listed::AfterGroup,
                                .out = {-0.5, 0, -1},
                                .back = {0.5, 0, 1}});
    film.restUntil(5);
    film.flyOut(copy, 20);
    film.flyBack(copy, 1);
    film.freezeUntil(36);

    // The way back is uneven on purpose: it halts for a frame and makes that up near the end.
    copy.setKeyPrefix(11);
    film.flyBack(copy, 3);
    film.freezeUntil(40);
    film.flyBack(copy, 2);
    copy.setKeyPrefix(1);
    film.flyBack(copy, 10);
    copy.stepBack();
    film.flyBack(copy, 3);

    // The cube cannot roll down in front of the red face...
    film.finger(65, straightTrack({-20, -90}, {7, 45}, 10));
    film.restUntil(74);
    film.bounce({.element = 1, .pivot = {0, -10, -10}, .axis = Axis::Z, .steps = kQuarterTurn + 1});

    // ...but one place nearer it can.
    film.finger(101, straightTrack({-50, -80}, {-32, 10}, 10));
    film.restUntil(112);
    film.roll({.element = 1, .pivot = {-20, -10, -10}, .axis = Axis::X, .steps = kQuarterTurn});

    film.finger(126, straightTrack({-45, -70}, {-13, 26}, 9));
    film.finger(135, {{-10, 38}});
    film.restUntil(137);
    film.roll({.element = 1, .pivot = {0, -10, -30}, .axis = Axis::Z, .steps = kHalfTurn});
    film.restUntil(165);
    return film.finish(136);
}

} // namespace vexlor
