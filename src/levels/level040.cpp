#include "levels/level_data.h"

namespace vexlor {

/// Three cubes line up, like colours meeting and maroon to the front.
LevelData Level040() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 3, .Kod = "010020040017"};
    level.Lev = expand({
        {0, {  0, 0,  0}, kUnturned,  "..YM.."},
        {1, {  0, 0, 20}, "+y -z -x", "..GMY."},
        {2, {-20, 0, 20}, "-y -z +x", "...MG."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {20, 0, 0}},
        {2, {40, 0, 0}},
    });
    return level;
}

} // namespace vexlor
