#include "levels/level_data.h"

namespace vexlor {

/// The anchor is glue all over. Three cubes join it as the base of a U, orange side down.
LevelData Level065() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -180, .Nagyitas = 3, .NagyitasM = 1,
                    .Help = kRedAnchor, .Elemszam = 4, .Kod = "006012024013"};
    level.Lev = expand({
        {0, {-20,  10, 0}, kUnturned, "PPPPPP"},
        {0, { 20,  10, 0}, kUnturned, "PPPPPP"},
        {1, {-20, -10, 0}, kUnturned, "O.P..P"},
        {2, { 20, -10, 0}, kUnturned, ".OP.P."},
        {3, {  0,  30, 0}, kUnturned, "..P.OP"},
    });
    level.LevM = assemble(level.Lev, {
        {3, { 20, 30, 0}, "+x +z -y", kGlued},
        {2, {  0, 30, 0}, "+z +y -x", kGlued},
        {1, {-20, 30, 0}, kUnturned,  kGlued},
    });
    return level;
}

} // namespace vexlor
