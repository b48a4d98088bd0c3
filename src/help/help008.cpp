#include <numbers>

#include "help/scripts.h"

namespace vexlor {

HelpData Help008() {
    // clang-format off
    const Figure scene = expand({
        {0, {0,  20, 0}, kUnturned, "......"},
        {1, {0,   0, 0}, kUnturned, "..P..."},
        {2, {0, -20, 0}, kUnturned, "..P..."},
    });
    // clang-format on
    Recorder film(scene);

    // A close look at the glue face.
    TravellingCopy copy(scene, {.element = 2,
                                .group = 0,
                                .listed = TravellingCopy::Listed::BeforeElement,
                                .out = {0, 1, 0},
                                .back = {0, -1, 0},
                                .spin = {-std::numbers::pi / 63, -std::numbers::pi / 13, 0}});
    film.restUntil(5);
    film.flyOut(copy, 20);
    film.flyBack(copy, 1);
    film.freezeUntil(36);
    film.flyBack(copy, 19);

    // The top cube rolls down, glue onto glue...
    film.finger(64, straightTrack({26, -70}, {46, 30}, 11));
    film.restUntil(72);
    film.roll({.element = 2, .pivot = {10, -10, -10}, .axis = Axis::Z, .steps = kHalfTurn});

    // ...and from then on the two move as one.
    film.finger(101, straightTrack({-11.2, -20}, {-7.6, 70}, 10));
    film.restUntil(110);
    film.roll({.element = 1, .pivot = {-10, 10, -10}, .axis = Axis::X, .steps = kHalfTurn});
    film.restUntil(141);
    return film.finish(114);
}

} // namespace vexlor
