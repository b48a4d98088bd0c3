#include "levels/level_data.h"

namespace vexlor {

/// The bar travels from the lower right to the upper left of a block that is walled in grey.
LevelData Level085() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 2.3, .NagyitasM = 1.3,
                    .Help = kRedAnchor, .Elemszam = 2, .Kod = "018036072012"};
    level.Lev = expand({
        {0, {-20, -10,   0}, kUnturned,  "#..G##"},
        {0, {  0, -10,   0}, kUnturned,  "...Y.#"},
        {0, { 20, -10,   0}, kUnturned,  "..#..#"},
        {0, {  0,  10,   0}, kUnturned,  "#..##."},
        {0, { 20,  10,   0}, kUnturned,  "#.#..."},
        {0, { 20,  50,   0}, kUnturned,  "......"},
        {1, { 20,  10, -40}, "-x -y +z", ".G...."},
        {1, { 20,  10, -20}, "-x -y +z", ".Y...."},
    });

    // A seam on one side of the concave corner.
    setEdges(faceAt(level.Lev, 0, 0, kBottom), "1011");

    level.LevM = assemble(level.Lev, {
        {1, {-20, -10, -20}},
    });
    return level;
}

} // namespace vexlor
