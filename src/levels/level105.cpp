#include <array>

#include "levels/level_data.h"

namespace vexlor {

/// The bar climbs from under the slab onto its top, without passing the red face.
LevelData Level105() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -170, .Nagyitas = 3, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 2, .Kod = "0200400800124"};
    level.Lev = expand({
        {0, {-10,  0, -10}, kUnturned,  "#..GYO"},
        {0, { 10,  0, -10}, kUnturned,  "G.MO.M"},
        {0, {-10,  0,  10}, kUnturned,  "LO..RG"},
        {0, { 10,  0,  10}, kUnturned,  "OLL..Y"},
        {1, {-10, 20, -10}, "-x -y +z", "OO.G.Y"},
        {1, {-10, 20,  10}, "-x -y +z", "ML.M.M"},
    });

    // The blocker in front of the red face. Its centre points are off the grid, so that nothing touches it.
    std::array<Point, kSlots> centres;
    centres.fill({-30, 3, 10});
    insertIntoAnchor(level.Lev, 4, hiddenBox({-40, -10, 0}, {-20, 10, 20}, "......", centres));

    level.LevM = assemble(level.Lev, {
        {1, {-10, -20, -10}},
    }, Look::AsStart);
    return level;
}

} // namespace vexlor
