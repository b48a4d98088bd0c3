#include "levels/level_data.h"

namespace vexlor {

/// The bar fills the pocket under the L.
LevelData Level060() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -160, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 2, .Kod = "008016032011"};
    level.Lev = expand({
        {0, {-20, -10,   0}, kUnturned,  "Y....."},
        {0, {  0, -10,   0}, kUnturned,  "Y....."},
        {0, { 20, -10,   0}, kUnturned,  "......"},
        {0, { 20,  10,   0}, kUnturned,  "....M."},
        {1, { 20, -10, -20}, "-z -x +y", ".....Y"},
        {1, { 20,  10, -20}, "-z -x +y", "..M..Y"},
    }, Seams::Joints);

    // The maroon face is outlined in the concave corner.
    setEdges(faceAt(level.Lev, 0, 3, kLeft), "1111");

    level.LevM = assemble(level.Lev, {
        {1, {-20, 10, 0}},
    });
    return level;
}

} // namespace vexlor
