#include "help/scripts.h"

namespace vexlor {

HelpData Help007() {
    // clang-format off
    Recorder film(expand({
        {0, { 0, 20,  0}, kUnturned, "......"},
        {1, { 0, 20, 20}, kUnturned, "......"},
        {2, {20, 20, 20}, kUnturned, "......"},
    }));
    // clang-format on

    // The middle cube stays, twice: the outer one hangs on it.
    FingerTrack middleCube = straightTrack({34, 0}, {7, 45}, 10);
    middleCube.front().xp = 33;
    film.finger(8, middleCube);
    film.finger(26, middleCube);

    // The outer cube swings round to the anchor.
    film.finger(48, straightTrack({120.2, 37}, {90.2, 40}, 4));
    film.finger(52, straightTrack({80, 41}, {20, 47}, 7));
    film.restUntil(58);
    film.roll({.element = 2, .pivot = {10, 10, 10}, .axis = Axis::Y, .steps = kQuarterTurn});

    // Now the middle cube is free.
    film.finger(76, middleCube);
    film.restUntil(85);
    film.roll({.element = 1, .pivot = {-10, 10, 10}, .axis = Axis::X, .steps = kHalfTurn});
    film.restUntil(116);
    return film.finish(116);
}

} // namespace vexlor
