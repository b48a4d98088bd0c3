#include "levels/level_data.h"

namespace vexlor {

/// A bar and three Ls make a wall of three by four, with the anchor in its upper right corner.
LevelData Level225() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 2.2, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 5, .Kod = "036072144013"};
    level.Lev = expand({
        {0, {20, -20,   0}, kUnturned,  "O...O."},
        {1, {20,   0,   0}, "-z +y +x", "..O..."},
        {1, {20,   0, -20}, "-z +y +x", "M.O..."},
        {2, {20,  40,   0}, "-y -z +x", "..O.O."},
        {2, {20,  20,   0}, "-y -z +x", "O...O."},
        {2, {40,  20,   0}, "-y -z +x", "O...OO"},
        {3, {80,   0,   0}, "+x -z +y", "..O..."},
        {3, {60,   0,   0}, "+x -z +y", ".....M"},
        {3, {60,  20,   0}, "+x -z +y", "O.O..O"},
        {4, {60, -20,   0}, "-y +z -x", "....OO"},
        {4, {40, -20,   0}, "-y +z -x", "......"},
        {4, {40,   0,   0}, "-y +z -x", "....OO"},
    });

    // Seams on one side of two concave corners.
    setEdges(faceAt(level.Lev, 2, 2, kTop), "1110");
    setEdges(faceAt(level.Lev, 4, 0, kTop), "1011");

    level.LevM = assemble(level.Lev, {
        {1, {-20, -20, 0}},
        {2, {  0, -20, 0}},
        {3, {-20,  40, 0}},
        {4, {  0,  40, 0}},
    });
    return level;
}

} // namespace vexlor
