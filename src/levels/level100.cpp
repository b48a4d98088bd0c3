#include "levels/level_data.h"

namespace vexlor {

/// Two interlocking Ls: the block of two by three becomes one of three by two.
LevelData Level100() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kNoPicture, .Elemszam = 2, .Kod = "009018036011"};
    level.Lev = expand({
        {0, {-20, -10, 0}, kUnturned, "..Y..."},
        {0, {-20,  10, 0}, kUnturned, "......"},
        {0, {  0,  10, 0}, kUnturned, "..Y..Y"},
        {1, {-20, -30, 0}, kUnturned, "Y...Y."},
        {1, {  0, -30, 0}, kUnturned, "......"},
        {1, {  0, -10, 0}, kUnturned, "....Y."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {0, -10, 0}},
    }, Look::Blank);
    return level;
}

} // namespace vexlor
