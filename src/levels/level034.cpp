#include "levels/level_data.h"

namespace vexlor {

/// The bar has to get from the front of the anchor to its back, orange to orange.
LevelData Level034() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -170, .Nagyitas = 3, .NagyitasM = 1,
                    .Help = kRedAnchor, .Elemszam = 2, .Kod = "008016032011"};
    level.Lev = expand({
        {0, {-30, 0,   0}, kUnturned,  ".O...."},
        {0, {-10, 0,   0}, kUnturned,  ".O...."},
        {0, { 10, 0,   0}, kUnturned,  "......"},
        {1, { 10, 0, -20}, "+y -z -x", "...O.."},
        {1, {-10, 0, -20}, "+y -z -x", "...O.."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {-30, 0, 20}},
    });
    return level;
}

} // namespace vexlor
