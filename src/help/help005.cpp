#include "help/scripts.h"

namespace vexlor {

HelpData Help005() {
    // clang-format off
    Recorder film(expand({
        {0, {-10,   0, 0}, kUnturned, "......"},
        {1, {-10, -20, 0}, kUnturned, "......"},
        {1, { 10, -20, 0}, kUnturned, "......"},
    }));
    // clang-format on

    // Two drags down the overhanging cube do nothing. In play they would roll it.
    const FingerTrack overhang = straightTrack({12, -100}, {16, 0}, 11);
    film.finger(9, overhang);
    film.finger(30, overhang);

    // A drag down the cube that rests on the anchor rolls both.
    film.finger(51, straightTrack({-44, -90}, {-42.2, 0}, 10));
    film.finger(61, straightTrack({-41.8, 10}, {-41, 30}, 3));
    film.restUntil(57);
    film.roll({.element = 1, .pivot = {-20, -10, -10}, .axis = Axis::X, .steps = kHalfTurn});
    film.restUntil(90);
    return film.finish(66);
}

} // namespace vexlor
