/*
 * Spreads seven elements, 12 cubes in all, out for the start and then brings them together as the
 * target. The target is made from the start figure, so the faces are written down once.
 */
#include "levels/level_data.h"

namespace vexlor {

/// Six pieces are glued into a block of three by two by two, with grey faces meeting inside it.
LevelData Level258() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -170, .Nagyitas = 2.5, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 7, .Kod = "02104208401236"};
    level.Lev = expand({
        {0, { -20, 10, 10}, kUnturned,  "..#P.P"},
        {1, { -40, 10, 10}, "-y +z -x", "P..P.."},
        {1, { -60, 10, 10}, "-y +z -x", "P..P.."},
        {1, { -80, 10, 10}, "-y +z -x", "P..P.."},
        {2, { -20, 10, 30}, "+y -z -x", "..#P#P"},
        {3, {-100, 10, 30}, "+y -x +z", "....#P"},
        {3, { -80, 10, 30}, "+y -x +z", "....PP"},
        {4, { -20, 30, 30}, "+z -x -y", "PP..P."},
        {5, {-100, 10, 10}, "-z +x -y", ".PP.PP"},
        {6, { -40, 30, 10}, "+x -z +y", ".PP..."},
        {6, { -60, 30, 10}, "+x -z +y", ".P...."},
        {6, { -60, 50, 10}, "+x -z +y", "PPP..."},
    });
    // The anchor's cube at {-20, 10, 10} has # on its right. Piece 2 goes to {0, 10, 10}, directly
    // beside it, with # on its left.
    level.LevM = assemble(level.Lev, {
        {1, {-20, -10,  10}},
        {2, {  0,  10,  10}},
        {3, { 20,  10,  10}},
        {4, { 20, -10, -10}},
        {5, {  0,  10, -10}},
        {6, {-20,  10, -10}},
    });
    return level;
}

} // namespace vexlor
