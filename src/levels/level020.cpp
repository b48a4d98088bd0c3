#include "levels/level_data.h"

namespace vexlor {

/// Yellow to yellow again, but nothing can rest on the bar's grey front and back.
LevelData Level020() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 2, .Kod = "005010020212"};
    level.Lev = expand({
        {0, {-10,   0, 0}, kUnturned, ".#.#.."},
        {0, { 10,   0, 0}, kUnturned, ".#Y#.."},
        {1, { 10, -20, 0}, kUnturned, "....Y."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {30, 0, 0}},
    });
    return level;
}

} // namespace vexlor
