#include "levels/level_data.h"

namespace vexlor {

/// Six cubes in a row are reordered until every yellow face is covered by another.
LevelData Level120() {
    // Elemszam is 3 for four elements, on purpose: a move may leave one of them cut off from the anchor.
    LevelData level{.Eltolas_X = 310, .Eltolas_Y = -160, .Nagyitas = 2.5, .NagyitasM = 1,
                    .Help = kRedAnchor, .Elemszam = 3, .Kod = "025050100017"};
    level.Lev = expand({
        {0, {-10, 0, 0}, kUnturned,  "..YMY."},
        {0, { 50, 0, 0}, kUnturned,  "..YMY."},
        {1, { 30, 0, 0}, "-y +z -x", "...MY."},
        {2, {-30, 0, 0}, "-y +z -x", "...MY."},
        {2, {-50, 0, 0}, "-y +z -x", "..YM.."},
        {3, { 10, 0, 0}, kUnturned,  "..YM.."},
    });
    level.LevM = assemble(level.Lev, {
        {1, { 70, 0, 0}},
        {2, { 10, 0, 0}},
        {3, {-30, 0, 0}},
    });
    return level;
}

} // namespace vexlor
