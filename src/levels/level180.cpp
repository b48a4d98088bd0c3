#include "levels/level_data.h"

namespace vexlor {

/// An L and a twisted chain of four complete a block of two by two by two.
LevelData Level180() {
    LevelData level{.Eltolas_X = 315, .Eltolas_Y = -160, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kBlackOutlines, .Elemszam = 3, .Kod = "010020040017"};
    level.Lev = expand({
        {0, { 10, 10, 10}, kUnturned,  "...M.Y"},
        {1, {-30, 30, 10}, "+x +y +z", "G....."},
        {1, {-30, 30, 30}, "+x +y +z", "......"},
        {1, {-10, 30, 30}, "+x +y +z", ".M...."},
        {2, {-10, 30, 10}, "+z +y -x", "Y....."},
        {2, { 10, 30, 10}, "+z +y -x", "......"},
        {2, { 10, 30, 30}, "+z +y -x", "......"},
        {2, { 10, 10, 30}, "+z +y -x", ".....G"},
    });

    // A seam on one side of the concave corner.
    setEdges(faceAt(level.Lev, 1, 0, kBottom), "1011");

    level.LevM = assemble(level.Lev, {
        {1, {-10, -10, -10}},
        {2, { 10, -10,  10}},
    }, Look::OneBody);
    return level;
}

} // namespace vexlor
