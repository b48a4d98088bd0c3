/*
 * Builds a start and a goal in which elements 2 and 3 trade x = 60 and x = -60, while 1 and 4 keep
 * their places.
 */
#include "levels/level_data.h"

namespace vexlor {

/// Two short rows, far apart, exchange their middle cubes.
LevelData Level140() {
    LevelData level{.Eltolas_X = 290, .Eltolas_Y = -140, .Nagyitas = 2.5, .NagyitasM = 0.9,
                    .Help = kRedAnchor, .Elemszam = 5, .Kod = "034068136017"};
    level.Lev = expand({
        {0, {-40, -10, 0}, kUnturned,  "...MG."},
        {0, { 40,  10, 0}, kUnturned,  "..GM.."},
        {1, {-80, -10, 0}, kUnturned,  "..YM.."},
        {2, { 60,  10, 0}, "-z -y -x", "..GMY."},
        {3, {-60, -10, 0}, "+z -y +x", "..YMG."},
        {4, { 80,  10, 0}, kUnturned,  "...MY."},
    });
    // Element 2 lands between yellow at x = -80 and green at x = -40, meeting each with its like
    // colour.
    level.LevM = assemble(level.Lev, {
        {1, {-80, -10, 0}},
        {2, {-60, -10, 0}},
        {3, { 60,  10, 0}},
        {4, { 80,  10, 0}},
    });
    return level;
}

} // namespace vexlor
