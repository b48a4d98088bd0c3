#include "levels/level_data.h"

namespace vexlor {

/// Three cubes cross from island to island and are glued into a square with the anchor's left half.
LevelData Level102() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -160, .Nagyitas = 3, .NagyitasM = 1,
                    .Help = kRedAnchor, .Elemszam = 4, .Kod = "023046092013"};
    level.Lev = expand({
        {0, {-30, 10,  10}, kUnturned, "....PP"},
        {0, { 30, 10, -10}, kUnturned, "......"},
        {1, {-50, 10,  10}, kUnturned, "OO.P.."},
        {2, { 30, 10, -30}, kUnturned, "..O.PO"},
        {3, { 50, 10, -10}, kUnturned, "..P..P"},
    });
    level.LevM = assemble(level.Lev, {
        {3, {-30, -10, 10}, "-y +z -x", kGlued},
        {2, {-50,  10, 10}, "+y -z -x", kGlued},
        {1, {-50, -10, 10}, "+y -x +z", kGlued},
    });
    return level;
}

} // namespace vexlor
