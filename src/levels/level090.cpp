#include "levels/level_data.h"

namespace vexlor {

/// A T and a cube close round the anchor into a block of three by two.
LevelData Level090() {
    LevelData level{.Eltolas_X = 315, .Eltolas_Y = -160, .Nagyitas = 2.5, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 3, .Kod = "013026052017"};
    level.Lev = expand({
        {0, {  0,  30, 0}, kUnturned,  "....YM"},
        {1, {  0,  10, 0}, "+y -z -x", "..Y.G."},
        {1, {-20, -10, 0}, "+y -z -x", "M....."},
        {1, {  0, -10, 0}, "+y -z -x", "......"},
        {1, { 20, -10, 0}, "+y -z -x", "M....."},
        {2, {  0, -30, 0}, "+y +x -z", "..G..M"},
    });
    level.LevM = assemble(level.Lev, {
        {1, {-20, 30, 0}},
        {2, {-40, 30, 0}},
    });
    return level;
}

} // namespace vexlor
