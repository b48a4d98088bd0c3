#include "levels/level_data.h"

namespace vexlor {

/// The L wraps round the anchor, yellow to yellow and green to green.
LevelData Level080() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -160, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 2, .Kod = "005010020011"};
    level.Lev = expand({
        {0, {  0,  0,  0}, kUnturned,  "..Y..G"},
        {1, {  0,  0, 20}, "-x -z -y", "......"},
        {1, {-20,  0, 20}, "-x -z -y", "....Y."},
        {1, {  0, 20, 20}, "-x -z -y", "G....."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {20, -20, 0}},
    });
    return level;
}

} // namespace vexlor
