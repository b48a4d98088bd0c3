#include "levels/level_data.h"

namespace vexlor {

/// No picture: the cube's maroon and orange faces tell which nook it belongs in.
LevelData Level033() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -170, .Nagyitas = 3, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 2, .Kod = "005010020011"};
    level.Lev = expand({
        {0, { 20, 0, -10}, kUnturned,  "..O.O."},
        {0, {-20, 0, -30}, kUnturned,  "....O."},
        {0, {  0, 0,  10}, kUnturned,  "...M.."},
        {0, { 40, 0,  10}, kUnturned,  "...M.."},
        {0, {-40, 0, -10}, kUnturned,  "...M.."},
        {1, {  0, 0, -10}, "+y +x -z", ".MO..."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {-40, 0, -30}},
    }, Look::AsStart);
    return level;
}

} // namespace vexlor
