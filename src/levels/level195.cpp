#include "levels/level_data.h"

namespace vexlor {

/// Two bars and two cubes rearrange a wall into a step, though the anchor's grey faces hold nothing.
LevelData Level195() {
    LevelData level{.Eltolas_X = 310, .Eltolas_Y = -160, .Nagyitas = 2.5, .NagyitasM = 1.5,
                    .Help = kBlackOutlines, .Elemszam = 5, .Kod = "01202404861276"};
    level.Lev = expand({
        {0, {0,  10,   0}, kUnturned,  "..O#O#"},
        {1, {0, -10,   0}, "+y +x -z", "M....."},
        {1, {0, -10, -20}, "+y +x -z", "......"},
        {1, {0, -10, -40}, "+y +x -z", "G....."},
        {2, {0,  10, -40}, "+y -x +z", "..OG.M"},
        {3, {0,  10, -20}, "+y -z -x", "...MOG"},
        {4, {0,  30, -40}, "-y +x +z", ".G...."},
        {4, {0,  30, -20}, "-y +x +z", "......"},
        {4, {0,  30,   0}, "-y +x +z", ".M...."},
    });

    // Outlines on faces inside the elements, which only the geometry export shows.
    setEdges(faceAt(level.Lev, 1, 2, kLeft), "0010");
    setEdges(faceAt(level.Lev, 4, 1, kRight), "1011");
    setEdges(faceAt(level.Lev, 4, 2, kLeft), "0110");

    level.LevM = assemble(level.Lev, {
        {1, {-20, -10,   0}},
        {2, {-20,  10,   0}},
        {3, { 20,  10,   0}},
        {4, {-20,  10, -20}},
    }, Look::OneBody);
    return level;
}

} // namespace vexlor
