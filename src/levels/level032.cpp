#include "levels/level_data.h"

namespace vexlor {

/// The bar swings from behind the anchor to its side, to make a row of three maroon faces.
LevelData Level032() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -140, .Nagyitas = 3, .NagyitasM = 1.7,
                    .Help = kRedAnchor, .Elemszam = 2, .Kod = "005010020011"};
    level.Lev = expand({
        {0, {0, 0, -10}, kUnturned,  "..OM.."},
        {1, {0, 0,  10}, "+x +y +z", "...MO."},
        {1, {0, 0,  30}, "+x +y +z", "...M.."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {20, 0, -10}},
    });
    return level;
}

} // namespace vexlor
