#include "levels/level_data.h"

namespace vexlor {

/// A half turn drops the cube into the gap, where three glue faces wait for it.
LevelData Level023() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -170, .Nagyitas = 3, .NagyitasM = 1,
                    .Help = kBlackOutlines, .Elemszam = 2, .Kod = "001002004018"};
    level.Lev = expand({
        {0, {-20, -10,   0}, kUnturned,  "..P..O"},
        {0, {  0, -10,  20}, kUnturned,  "...P.O"},
        {0, {  0, -10, -20}, kUnturned,  ".P...O"},
        {1, {-20, -30,   0}, "+x +z -y", "PP.PO."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {0, -10, 0}, "-x +z +y", kGlued},
    });
    return level;
}

} // namespace vexlor
