/*
 * Lays out 27 cubes as an anchor and five loose pieces, then derives the solved block from them.
 * The start figure has to be filled first, because the target is assembled from it.
 */
#include "levels/level_data.h"

namespace vexlor {

/// Five pieces are glued to the anchor to make a block of three by three by three.
LevelData Level256() {
    // The elements are numbered 0 to 5, so adding a piece below means raising `Elemszam` as well.
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -170, .Nagyitas = 1.8, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 6, .Kod = "007014028013"};
    // The letters stand for bottom, back, right, front, left and top, with y growing downwards.
    // The anchor's cube at {0, 0, -20} has Y at the bottom, to meet the Y on top of piece 5, whose
    // first cube goes to {0, 20, -20}.
    level.Lev = expand({
        {0, { -20,  20, -20}, kUnturned,  "..P..."},
        {0, { -20,   0, -20}, kUnturned,  ".P...P"},
        {0, {   0,   0, -20}, kUnturned,  "YPP..P"},
        {0, { -20,  20,   0}, kUnturned,  ".PP..P"},

        {1, { -60,  20,   0}, "-y +z -x", "PP.P.."},
        {1, { -40,  20,   0}, "-y +z -x", "PP.P.P"},
        {1, { -80,  20,   0}, "-y +z -x", "PO.P.P"},
        {1, { -60,  40,   0}, "-y +z -x", ".PPPP."},

        {2, { -20,   0, -60}, "-y -z +x", "PPP..."},
        {2, { -20,   0, -40}, "-y -z +x", "P....."},
        {2, {   0,   0, -40}, "-y -z +x", "PP...."},
        {2, {  20,   0, -40}, "-y -z +x", "P....."},
        {2, {  20,   0, -60}, "-y -z +x", "PP..P."},

        {3, { -20,  40, -20}, "+x -z +y", "..MPPP"},
        {3, { -20,  40, -40}, "+x -z +y", "..P.P."},
        {3, { -40,  40, -40}, "+x -z +y", "..GPP."},

        {4, { -60,  20,  20}, "+y -z -x", "..PP.."},
        {4, { -60,   0,  20}, "+y -z -x", "..PP.."},
        {4, { -60, -20,  20}, "+y -z -x", "...P.."},
        {4, { -80, -20,  20}, "+y -z -x", "P..P.."},
        {4, {-100, -20,  20}, "+y -z -x", "...P.."},
        {4, {-100,   0,  20}, "+y -z -x", "P..OG."},

        {5, {   0,  20, -40}, "-z +y +x", ".P..PY"},
        {5, {  20,  20, -40}, "-z +y +x", "......"},
        {5, {  20,  40, -40}, "-z +y +x", "....MP"},
        {5, {  20,  60, -40}, "-z +y +x", "....PP"},
        {5, {  20,  20, -20}, "-z +y +x", ".P..PP"},
    }, Seams::Joints);
    // Each position is where the first cube listed for that piece ends up.
    level.LevM = assemble(level.Lev, {
        {1, {  0,   0,   0}},
        {2, {-20, -20,   0}},
        {3, {  0,  20,   0}},
        {4, {-20,  20,  20}},
        {5, {  0,  20, -20}},
    });
    return level;
}

} // namespace vexlor
