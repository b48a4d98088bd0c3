#include "levels/level_data.h"

namespace vexlor {

/// An L and a bar close round the anchor, each colour against its own.
LevelData Level150() {
    LevelData level{.Eltolas_X = 310, .Eltolas_Y = -160, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 3, .Kod = "007014028017"};
    level.Lev = expand({
        {0, { 0,   0,   0}, kUnturned,  "..Y.GG"},
        {1, {20, -20, -20}, "-z +x -y", "....Y."},
        {1, {20, -20,   0}, "-z +x -y", "......"},
        {1, {20,   0,   0}, "-z +x -y", "G....."},
        {2, { 0,   0, -20}, "-x +y -z", "..G..."},
        {2, {20,   0, -20}, "-x +y -z", "......"},
    });

    // Outlines on faces inside the elements, which only the geometry export shows.
    setEdges(faceAt(level.Lev, 1, 0, kTop), "0001");
    setEdges(faceAt(level.Lev, 1, 1, kBottom), "0001");
    setEdges(faceAt(level.Lev, 1, 1, kLeft), "0010");
    setEdges(faceAt(level.Lev, 1, 2, kRight), "0010");

    level.LevM = assemble(level.Lev, {
        {1, { 20, 0, 0}},
        {2, {-20, 0, 0}},
    });
    return level;
}

} // namespace vexlor
