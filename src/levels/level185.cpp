#include "levels/level_data.h"

namespace vexlor {

/// Seven pieces are glued into a layer of three by three, orange side up.
LevelData Level185() {
    LevelData level{.Eltolas_X = 320, .Eltolas_Y = -160, .Nagyitas = 3, .NagyitasM = 1,
                    .Help = kBlackOutlines, .Elemszam = 8, .Kod = "021042084013"};
    level.Lev = expand({
        {0, { 0,   0, -20}, kUnturned,  ".PG.GO"},
        {1, { 0,   0, -40}, "+y -z -x", ".PG..O"},
        {2, { 0, -40, -20}, "-z -x +y", ".P.P.O"},
        {2, { 0, -20, -20}, "-z -x +y", ".PPP.O"},
        {3, { 0, -20, -40}, "-x +z +y", "..YP.O"},
        {4, {20,   0, -40}, kUnturned,  "..PPYO"},
        {5, {20, -20, -20}, "+z -y +x", ".P..GO"},
        {6, {40,   0, -40}, "+y -x +z", ".G.PPO"},
        {7, {20, -20, -40}, "-z +x -y", "...GPO"},
    });

    // A seam on an outer edge of the bar.
    setEdges(faceAt(level.Lev, 2, 1, kFront), "1010");

    level.LevM = assemble(level.Lev, {
        {1, {-20, 0, -20}, kUnturned, kGlued},
        {2, {-20, 0,   0}, kUnturned, kGlued},
        {3, {-20, 0,  20}, kUnturned, kGlued},
        {4, {  0, 0,  20}, kUnturned, kGlued},
        {7, { 20, 0,  20}, kUnturned, kGlued},
        {5, { 20, 0, -20}, kUnturned, kGlued},
        {6, { 20, 0,   0}, kUnturned, kGlued},
    });
    return level;
}

} // namespace vexlor
