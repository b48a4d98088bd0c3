#include "levels/level_data.h"

namespace vexlor {

/// The cube fills the notch of the L, maroon to maroon and yellow to yellow.
LevelData Level030() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -160, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 2, .Kod = "006012024012"};
    level.Lev = expand({
        {0, {-10,  0,   0}, kUnturned,  "M....#"},
        {0, { 10,  0,   0}, kUnturned,  "......"},
        {0, { 10, 20,   0}, kUnturned,  "..#.Y."},
        {1, { 10,  0, -20}, "+y -x +z", "..Y..M"},
    }, Seams::Joints);

    // The yellow face is outlined in the concave corner; the face in front of it is open toward the notch.
    setEdges(faceAt(level.Lev, 0, 2, kLeft), "1111");
    setEdges(faceAt(level.Lev, 0, 2, kFront), "0011");

    level.LevM = assemble(level.Lev, {
        {1, {-10, 20, 0}},
    });
    return level;
}

} // namespace vexlor
