#include "levels/level_data.h"

namespace vexlor {

/// One roll brings the two yellow faces together.
LevelData Level010() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -160, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 2, .Kod = "001002004111"};
    level.Lev = expand({
        {0, {0,   0, 0}, kUnturned,  "..Y..."},
        {1, {0, -20, 0}, "-y +z -x", "....Y."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {20, 0, 0}},
    });
    return level;
}

} // namespace vexlor
