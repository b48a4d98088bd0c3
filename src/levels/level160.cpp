#include "levels/level_data.h"

namespace vexlor {

/// All is in place but the cube on the far island, which is upside down. The others must go and help it, and
/// come back.
LevelData Level160() {
    LevelData level{.Eltolas_X = 290, .Eltolas_Y = -140, .Nagyitas = 1.7, .NagyitasM = 0.8,
                    .Help = kRedAnchor, .Elemszam = 4, .Kod = "064128256017"};
    level.Lev = expand({
        {0, {-60, -50, -50}, kUnturned,  "......"},
        {0, {-60,  30, -30}, kUnturned,  "..GY.."},
        {0, {-40, -50,  10}, kUnturned,  ".Y...."},
        {0, { 60, -50,  30}, kUnturned,  "...Y.M"},
        {1, {-40,  30, -30}, kUnturned,  "...YG."},
        {2, { 60, -70,  30}, "-y -z +x", "M..Y.."},
        {3, {-40, -50,  30}, kUnturned,  "...Y.."},
        {3, {-60, -50,  30}, kUnturned,  "......"},
    });
    level.LevM = assemble(level.Lev, {
        {1, {-40,  30, -30}},
        {2, { 60, -70,  30}},
        {3, {-40, -50,  30}},
    });
    return level;
}

} // namespace vexlor
