#include "levels/level_data.h"

namespace vexlor {

/// The first red face: nothing may pass in front of it. The two cubes end glued behind the anchor.
LevelData Level027() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -180, .Nagyitas = 3, .NagyitasM = 1.5,
                    .Help = kRedAnchor, .Elemszam = 3, .Kod = "00300601241234"};
    level.Lev = expand({
        {0, {-10,   0, -10}, kUnturned, "#..R.#"},
        {0, { 10,   0, -10}, kUnturned, "####.."},
        {1, {-10,   0,  10}, kUnturned, "..P..."},
        {2, { 10, -20, -10}, kUnturned, "....P."},
    });

    // The blocker in front of the red face. Only the two corners that span its box are set, so that it offers
    // no hinge; its centre points are off the grid, so that nothing touches it.
    GroupFaces blocker;
    for (Face& face : blocker) face.centre = {0, 0, 3};
    blocker[kBottom].corners[0] = {{-20,  10, -20}};
    blocker[kFront].corners[0]  = {{  0, -10, -40}};
    insertIntoAnchor(level.Lev, 2, blocker);

    level.LevM = assemble(level.Lev, {
        {1, {-10, 0, 10}},
        {2, { 10, 0, 10}, "-y -z +x", kGlued},
    });

    // The picture shows the grey face and the one that lies against it.
    faceAt(level.LevM, 0, 1, kBack).at = 1;
    faceAt(level.LevM, 1, 1, kBack).at = 1;
    return level;
}

} // namespace vexlor
