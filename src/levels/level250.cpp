#include "levels/level_data.h"

namespace vexlor {

/// Two bars and a T are glued round the anchor; any other meeting of glue faces spoils it.
LevelData Level250() {
    LevelData level{.Eltolas_X = 280, .Eltolas_Y = -170, .Nagyitas = 2.5, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 4, .Kod = "02104208401236"};
    level.Lev = expand({
        {0, { 0,  10, -10}, kUnturned,  ".#...."},
        {0, { 0, -10, -10}, kUnturned,  ".#P.P."},
        {1, {20, -10, -10}, kUnturned,  "..P..."},
        {1, {20, -10,  10}, kUnturned,  "P.P..."},
        {2, { 0,  10, -30}, "+y +x -z", "....P."},
        {2, {20,  10, -30}, "+y +x -z", "P...P."},
        {3, {20,  10, -10}, "+z +y -x", "..P#P."},
        {3, {40,  10,  10}, "+z +y -x", ".....P"},
        {3, {20,  10,  10}, "+z +y -x", "...#.."},
        {3, { 0,  10,  10}, "+z +y -x", ".....P"},
    });
    level.LevM = assemble(level.Lev, {
        {1, {-20, -10, -10}},
        {2, { 20, -10, -10}},
        {3, {  0, -10,  10}},
    }, Look::AsStart);
    return level;
}

} // namespace vexlor
