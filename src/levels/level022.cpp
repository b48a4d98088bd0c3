#include "levels/level_data.h"

namespace vexlor {

/// Two cubes must be glued into a bar, which is long enough to reach the far half of the anchor.
LevelData Level022() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -170, .Nagyitas = 3, .NagyitasM = 1,
                    .Help = kRedAnchor, .Elemszam = 3, .Kod = "0020040083123"};
    level.Lev = expand({
        {0, {-30, 0, -10}, kUnturned,  "##.###"},
        {0, { 30, 0,  10}, kUnturned,  "......"},
        {1, {-10, 0, -10}, kUnturned,  "..P..."},
        {2, {-10, 0, -30}, "+y +x -z", ".P...."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {30, 0, -30}, "+y -x +z"},
        {2, {30, 0, -10}, "+y -z -x", kGlued},
    });
    return level;
}

} // namespace vexlor
