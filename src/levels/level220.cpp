#include "levels/level_data.h"

namespace vexlor {

/// Three pieces fill the gaps between the anchor's cubes, making a wall of three by three.
LevelData Level220() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kNoPicture, .Elemszam = 4, .Kod = "018036072017"};
    level.Lev = expand({
        {0, {-20,  20,  0}, kUnturned,  "..Y..O"},
        {0, { 20,   0,  0}, kUnturned,  "O...OY"},
        {0, {-20, -20,  0}, kUnturned,  "Y.O..."},
        {1, {-40,  20,  0}, "-y +x +z", "O.O.OO"},
        {1, {-40,   0,  0}, "-y +x +z", "....YO"},
        {1, {-40,   0, 20}, "-y +x +z", ".....O"},
        {2, {  0,   0,  0}, "+z +y -x", "O...O."},
        {2, {-20,   0,  0}, "+z +y -x", "Y....."},
        {3, {-40,  20, 20}, "-x -z -y", "O.O..Y"},
    });

    // A seam on one side of the concave corner.
    setEdges(faceAt(level.Lev, 1, 2, kTop), "1110");

    level.LevM = assemble(level.Lev, {
        {1, {  0,   0, 0}},
        {2, {  0, -20, 0}},
        {3, {-20,   0, 0}},
    });
    return level;
}

} // namespace vexlor
