#include "levels/level_data.h"

namespace vexlor {

/// Two cubes that look alike are glued side by side on top of the anchor. Only one order counts.
LevelData Level037() {
    LevelData level{.Eltolas_X = 310, .Eltolas_Y = -175, .Nagyitas = 3, .NagyitasM = 1.2,
                    .Help = kRedAnchor, .Elemszam = 3, .Kod = "006012024013"};
    level.Lev = expand({
        {0, {-10,   0, -10}, kUnturned, ".....O"},
        {0, { 10,   0, -10}, kUnturned, ".....O"},
        {1, {-10, -20, -10}, kUnturned, "OP...."},
        {2, {-10,   0,  10}, kUnturned, "...O.P"},
    });
    level.LevM = assemble(level.Lev, {
        {1, { 10, -20, -10}, "+y -x +z"},
        {2, {-10, -20, -10}, "-x -y +z", kGlued},
    });
    return level;
}

} // namespace vexlor
