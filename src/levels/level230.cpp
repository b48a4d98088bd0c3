#include "levels/level_data.h"

namespace vexlor {

/// Six cubes trade places in a ring, two corners of which they may not go over or round.
LevelData Level230() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 7, .Kod = "0420841680147"};
    level.Lev = expand({
        {0, {-20, 0,  20}, kUnturned,  "RROORR"},
        {0, { 20, 0, -20}, kUnturned,  "RYRRGR"},
        {1, { 20, 0,  20}, "+x +z -y", ".MG.O."},
        {2, {  0, 0, -20}, "+y -x +z", ".GO..."},
        {3, { 20, 0,   0}, "-x -y +z", ".OMG.."},
        {4, {  0, 0,  20}, "-y +z -x", ".O.YM."},
        {5, {-20, 0, -20}, "-y -z +x", "...OY."},
        {6, {-20, 0,   0}, "+y -z -x", "..YMO."},
    });

    // The centre points of the red faces are off the grid, so that nothing touches them.
    faceAt(level.Lev, 0, 0, kBottom).centre = {-20, 8, 20};
    faceAt(level.Lev, 0, 0, kBack).centre = {-20, 0, 28};
    faceAt(level.Lev, 0, 0, kLeft).centre = {-28, 0, 20};
    faceAt(level.Lev, 0, 0, kTop).centre = {-20, -8, 20};
    faceAt(level.Lev, 0, 1, kBottom).centre = {20, 8, -20};
    faceAt(level.Lev, 0, 1, kRight).centre = {28, 0, -20};
    faceAt(level.Lev, 0, 1, kFront).centre = {20, 0, -28};
    faceAt(level.Lev, 0, 1, kTop).centre = {20, -8, -20};

    // A blocker sits in each of the anchor's cubes. Only the two corners that span its box are pulled out.
    GroupFaces backLeft = hiddenBox({-30, -10, 10}, {-10, 10, 30}, "RRYYRR",
        {{{-20, 8, 27}, {-20, 7, 28}, {-10, 7, 20}, {-20, 7, 10}, {-28, 7, 20}, {-20, -8, 27}}});
    backLeft[kBottom].corners[0] = {{-50, 30, 50}};
    backLeft[kFront].corners[0] = {{-10, -30, 10}};
    insertIntoAnchor(level.Lev, 1, backLeft);

    GroupFaces frontRight = hiddenBox({10, -10, -30}, {30, 10, -10}, "RORRMR",
        {{{20, 8, -27}, {20, 7, -10}, {28, 7, -20}, {20, 7, -28}, {10, 7, -20}, {20, -8, -27}}});
    frontRight[kBottom].corners[0] = {{10, 30, -10}};
    frontRight[kFront].corners[0] = {{50, -30, -50}};
    insertIntoAnchor(level.Lev, 3, frontRight);

    level.LevM = assemble(level.Lev, {
        {1, {  0, 0, -20}},
        {2, {-20, 0, -20}},
        {3, {-20, 0,   0}},
        {4, { 20, 0,   0}},
        {5, { 20, 0,  20}},
        {6, {  0, 0,  20}},
    });
    return level;
}

} // namespace vexlor
