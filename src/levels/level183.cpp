#include "levels/level_data.h"

namespace vexlor {

/// A row of six cubes folds into a block of two by two by two, all colours inside. The tight limit is one
/// below the shortest solution known.
LevelData Level183() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 2.5, .NagyitasM = 1.5,
                    .Help = kNoPicture, .Elemszam = 7, .Kod = "013026052017"};
    level.Lev = expand({
        {0, {-10, -10,  10}, kUnturned,  "Y.MG.."},
        {0, { 10,  10, -10}, kUnturned,  ".O..YG"},
        {1, {-10, -10,  70}, "-x +z +y", "...OYY"},
        {2, {-10, -10, -30}, "+y -z -x", "GO..O."},
        {3, {-10, -10,  30}, "+y -z -x", "Y..OM."},
        {4, {-10, -10, -50}, "+y -z -x", "GGO..."},
        {5, {-10, -10,  50}, "-z +y +x", "..YG.Y"},
        {6, {-10, -10, -10}, "-z +y +x", ".GY..G"},
    });
    level.LevM = assemble(level.Lev, {
        {1, { 10,  10,  10}},
        {2, { 10, -10, -10}},
        {3, { 10, -10,  10}},
        {4, {-10, -10, -10}},
        {5, {-10,  10,  10}},
        {6, {-10,  10, -10}},
    });
    return level;
}

} // namespace vexlor
