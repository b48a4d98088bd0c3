#include "levels/level_data.h"

namespace vexlor {

/// Grey all round leaves only four blue tops to roll on; the cube ends upside down in the notch.
LevelData Level026() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -170, .Nagyitas = 3, .NagyitasM = 1,
                    .Help = kRedAnchor, .Elemszam = 2, .Kod = "007014028012"};
    level.Lev = expand({
        {0, {-10,   0, -10}, kUnturned, "#..##."},
        {0, {-10,   0,  10}, kUnturned, "##..#."},
        {0, { 10,   0,  10}, kUnturned, "##O..."},
        {0, { 10,   0, -10}, kUnturned, "#..#.."},
        {0, { 30,   0, -10}, kUnturned, "#O##.#"},
        {1, {-10, -20, -10}, kUnturned, ".O..O."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {30, 0, 10}, "-y -z +x"},
    });
    return level;
}

} // namespace vexlor
