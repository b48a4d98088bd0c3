#include <cmath>

#include "help/scripts.h"

namespace vexlor {

HelpData Help006() {
    // clang-format off
    Recorder film(expand({
        {0, {-10, 0,  10}, kUnturned,  "......"},
        {0, { 10, 0,  10}, kUnturned,  "...#.."},
        {1, {-10, 0, -10}, kUnturned,  "......"},
        {2, { 10, 0, -10}, "-x +y -z", "......"},
    }));
    // clang-format on
    film.setView({std::asin(0.903), std::acos(0.765), std::acos(0.763)});

    // The left cube stays, twice: the right one touches the anchor only at the grey face, so it hangs on it.
    const FingerTrack leftCube = straightTrack({-50, -20}, {10, -80}, 7);
    film.finger(8, leftCube);
    film.finger(23, leftCube);

    // The right cube rolls onto the anchor. On purpose, the face it covers stays shown for a while.
    film.finger(36, straightTrack({2, 5}, {62, -55}, 7));
    film.restUntil(41);
    film.swing({.element = 2, .pivot = {20, -10, 0}, .axis = Axis::X, .steps = -kHalfTurn});
    film.hide(2, kFront);

    // Now the left cube is free. Its landing hides nothing.
    film.finger(63, leftCube);
    film.restUntil(67);
    film.hide(kAnchor, kSlots + kTop);
    film.swing({.element = 1, .pivot = {0, -10, 0}, .axis = Axis::X, .steps = -kHalfTurn});
    film.restUntil(92);
    return film.finish(70);
}

} // namespace vexlor
