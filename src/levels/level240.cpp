#include "levels/level_data.h"

namespace vexlor {

/// Two Ls and a bar are glued into a panel of three by three with a purple front.
LevelData Level240() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 2.5, .NagyitasM = 1.5,
                    .Help = kBlackOutlines, .Elemszam = 4, .Kod = "025050100013"};
    level.Lev = expand({
        {0, {-20, 20,  0}, kUnturned,  "..PP.P"},
        {1, {-40, 40, 40}, "+z +y -x", "...PPP"},
        {1, {-60, 40, 40}, "+z +y -x", "...P.."},
        {1, {-60, 40, 20}, "+z +y -x", "...PPP"},
        {2, {-20, 40,  0}, "-z -y -x", "P.PPP."},
        {2, {-20, 40, 20}, "-z -y -x", "...PP."},
        {2, {-40, 40, 20}, "-z -y -x", "P..P.."},
        {3, {-20, 60, 40}, "-y -z +x", "..PP.."},
        {3, {-20, 40, 40}, "-y -z +x", "P.PP.."},
    }, Seams::Joints);
    level.LevM = assemble(level.Lev, {
        {1, {  0,  20, 0}},
        {2, {  0,   0, 0}},
        {3, {-20, -20, 0}},
    }, Look::OneBody);
    return level;
}

} // namespace vexlor
