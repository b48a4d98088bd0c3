#include "levels/level_data.h"

namespace vexlor {

/// A square of four: two cubes change places, and all three turn their colours inward.
LevelData Level050() {
    LevelData level{.Eltolas_X = 315, .Eltolas_Y = -170, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 4, .Kod = "012024048017"};
    level.Lev = expand({
        {0, {-10,  0, 0}, kUnturned,  "Y.Y..."},
        {1, {-10, 20, 0}, "-z -x +y", "O...Y."},
        {2, { 10, 20, 0}, "+z +x +y", "....OO"},
        {3, { 10,  0, 0}, "+x -y -z", "..O..Y"},
    });
    level.LevM = assemble(level.Lev, {
        {1, { 10,  0, 0}},
        {2, { 10, 20, 0}},
        {3, {-10, 20, 0}},
    });
    return level;
}

} // namespace vexlor
