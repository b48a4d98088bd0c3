#include "levels/level_data.h"

namespace vexlor {

/// One cube rolls over scattered islands to the other side of the central one. Six more nooks have the same
/// two colours.
LevelData Level145() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -170, .Nagyitas = 2, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 2, .Kod = "007014028011"};
    level.Lev = expand({
        {0, {  0,   0,   0}, kUnturned,  "OO.OMM"},
        {0, {-20, -20,   0}, kUnturned,  "O.O..."},
        {0, {-40, -20,  40}, kUnturned,  "......"},
        {0, { 20,   0,  20}, kUnturned,  "....M."},
        {0, { 80,   0,  20}, kUnturned,  "....MO"},
        {0, { 60, -20,  20}, kUnturned,  "O.M..."},
        {0, {  0,  20, -20}, kUnturned,  ".M...M"},
        {0, {  0,  40, -60}, kUnturned,  "......"},
        {1, { 20,   0,   0}, "-y +z -x", "..M..O"},
    });
    level.LevM = assemble(level.Lev, {
        {1, {-20, 0, 0}},
    });
    return level;
}

} // namespace vexlor
