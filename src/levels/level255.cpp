#include "levels/level_data.h"

namespace vexlor {

/// Three Ls and a bar are glued into a panel of three by three with a ledge behind it.
LevelData Level255() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -170, .Nagyitas = 2.5, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 5, .Kod = "021042084013"};
    level.Lev = expand({
        {0, {-20, -20,  10}, kUnturned,  "P.P..."},
        {1, {  0, -20, -10}, "-x -z -y", "..P..P"},
        {1, {-20, -20, -10}, "-x -z -y", ".P...."},
        {1, {-20, -40, -10}, "-x -z -y", ".PP..P"},
        {2, {  0, -20, -30}, "-y +x +z", "P.P.P."},
        {2, {  0,   0, -30}, "-y +x +z", "....P."},
        {2, {  0,   0, -10}, "-y +x +z", "P....."},
        {3, {  0,   0,  10}, "+z +y -x", "....PP"},
        {3, {  0,   0,  30}, "+z +y -x", "....P."},
        {3, {  0,  20,  30}, "+z +y -x", "....P."},
        {4, {  0, -20,  10}, "-y -x -z", "..PP.."},
        {4, {  0, -20,  30}, "-y -x -z", "...P.."},
    });

    // A seam on an outer edge of the L.
    setEdges(faceAt(level.Lev, 3, 2, kBack), "1110");

    level.LevM = assemble(level.Lev, {
        {1, {-20,  0, 10}},
        {2, {  0,  0, 10}},
        {3, { 20,  0, 10}},
        {4, {  0, 20, 30}},
    });
    return level;
}

} // namespace vexlor
