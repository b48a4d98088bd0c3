#include "levels/level_data.h"

namespace vexlor {

/// Two Ls change islands, so that yellow meets yellow and green meets green.
LevelData Level170() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kNoPicture, .Elemszam = 3, .Kod = "035070140017"};
    level.Lev = expand({
        {0, {-50, 0,  30}, kUnturned,  "..YG.."},
        {0, { 50, 0, -30}, kUnturned,  ".Y..G."},
        {1, { 50, 0, -10}, "+y -z -x", ".G...."},
        {1, { 30, 0, -10}, "+y -z -x", "......"},
        {1, { 30, 0, -30}, "+y -z -x", "....Y."},
        {2, {-30, 0,  30}, "+y -z -x", "..G..."},
        {2, {-30, 0,  10}, "+y -z -x", "......"},
        {2, {-50, 0,  10}, "+y -z -x", "...Y.."},
    });
    level.LevM = assemble(level.Lev, {
        {1, {-50, 0,  10}},
        {2, { 30, 0, -30}},
    }, Look::Blank);

    // These make no difference without a picture.
    setEdges(faceAt(level.LevM, 1, 0, kBottom), "0111");
    setEdges(faceAt(level.LevM, 1, 0, kBack), "1011");
    setEdges(faceAt(level.LevM, 1, 2, kLeft), "1110");
    setEdges(faceAt(level.LevM, 2, 0, kRight), "1110");
    setEdges(faceAt(level.LevM, 2, 2, kFront), "1011");
    return level;
}

} // namespace vexlor
