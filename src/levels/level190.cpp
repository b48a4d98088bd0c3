#include "levels/level_data.h"

namespace vexlor {

/// A bar and two Ls come down from above the anchor and hide every orange and maroon face.
LevelData Level190() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -170, .Nagyitas = 2.5, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 4, .Kod = "010020040017"};
    level.Lev = expand({
        {0, {10,  10, 10}, kUnturned,  "...OM."},
        {0, {10, -10, 10}, kUnturned,  ".OO..."},
        {1, {10, -50, 30}, "+x +z -y", ".O...."},
        {1, {10, -30, 30}, "+x +z -y", ".O..M."},
        {2, {50, -30, 30}, "+z +x +y", "..MO.."},
        {2, {50, -50, 30}, "+z +x +y", "......"},
        {2, {30, -50, 30}, "+z +x +y", "..M..."},
        {3, {10, -30, 10}, "-y -z +x", "...O.."},
        {3, {30, -30, 10}, "-y -z +x", "......"},
        {3, {30, -30, 30}, "-y -z +x", "....O."},
    });
    level.LevM = assemble(level.Lev, {
        {1, { 10,  10, -10}},
        {2, {-10,  10,  10}},
        {3, { 10, -10,  30}},
    }, Look::AsStart);
    return level;
}

} // namespace vexlor
