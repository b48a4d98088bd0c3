#include "levels/level_data.h"

namespace vexlor {

/// The cube has a grey face of its own, and must line it up with the anchor's.
LevelData Level025() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -140, .Nagyitas = 3, .NagyitasM = 2,
                    .Help = kRedAnchor, .Elemszam = 2, .Kod = "005010020012"};
    level.Lev = expand({
        {0, {-20,   0, 0}, kUnturned,  "...#.."},
        {0, {  0,   0, 0}, kUnturned,  "..O#.."},
        {1, {  0, -20, 0}, "-z -x +y", "...#O."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {20, 0, 0}},
    });
    return level;
}

} // namespace vexlor
