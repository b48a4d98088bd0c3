#include "levels/level_data.h"

namespace vexlor {

/// The cube starts next to its place, but only a long way round the islands turns it right.
LevelData Level035() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -170, .Nagyitas = 2, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 2, .Kod = "019038076012"};
    level.Lev = expand({
        {0, {  0, -20,   0}, kUnturned,  "...M.."},
        {0, {  0,   0, -20}, kUnturned,  ".....O"},
        {0, {-20,   0, -40}, kUnturned,  "###..."},
        {0, {-40,   0, -40}, kUnturned,  "##..#."},
        {0, {-20, -20,  20}, kUnturned,  "..#.#."},
        {0, {-20, -20,  40}, kUnturned,  "..#.#."},
        {0, { 40,  20, -20}, kUnturned,  "......"},
        {1, {-20, -20,   0}, "+z +x +y", "OM...."},
    });

    // The faces inside the two bars have their centre points in the middle of their cubes.
    faceAt(level.Lev, 0, 2, kLeft).centre = {-20, 0, -40};
    faceAt(level.Lev, 0, 3, kRight).centre = {-40, 0, -40};
    faceAt(level.Lev, 0, 4, kBack).centre = {-20, -20, 20};
    faceAt(level.Lev, 0, 5, kFront).centre = {-20, -20, 40};

    level.LevM = assemble(level.Lev, {
        {1, {0, -20, -20}},
    }, Look::AsStart);
    return level;
}

} // namespace vexlor
