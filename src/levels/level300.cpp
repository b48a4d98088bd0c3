#include <string_view>

#include "levels/level_data.h"

namespace vexlor {
namespace {

void show(Face& face, std::string_view edges) {
    face.at = 1;
    setEdges(face, edges);
}

} // namespace

/// Two red rows with a wall between them. Every piece ends on a top face of its own colour, and one has to
/// cross the wall to get there.
LevelData Level300() {
    LevelData level{.Eltolas_X = 300, .Eltolas_Y = -140, .Nagyitas = 2.3, .NagyitasM = 1,
                    .Help = kNoPicture, .Elemszam = 5, .Kod = "0641282560147"};
    level.Lev = expand({
        {0, {-20,   0,  20}, kUnturned,  "RRRRRY"},
        {0, {  0,   0,  20}, kUnturned,  "RRRRRY"},
        {0, { 20,   0,  20}, kUnturned,  ".RRRRG"},
        {0, {-20,   0, -20}, kUnturned,  "RRRRRG"},
        {0, {  0,   0, -20}, kUnturned,  "RRRRRG"},
        {0, { 20,   0, -20}, kUnturned,  "RRRRRY"},
        {1, { 20, -20, -20}, "-z +y +x", "G.M..."},
        {1, {  0, -20, -20}, "-z +y +x", "G....."},
        {2, { 20, -20,  20}, "+y -z -x", "Y...M."},
        {3, {  0, -20,  20}, kUnturned,  "Y.M..."},
        {3, {-20, -20,  20}, kUnturned,  "Y....."},
        {4, { 20,  20,  20}, "-z -x +y", "G...M."},
    });

    // The boxes. All their centre points are off the grid, so that nothing touches them.
    GroupFaces underBackRow = hiddenBox({-30, -10, 10}, {10, 10, 30}, "RRRRRY",
        {{{-10, 21, 26}, {-10, 0, 36}, {10, 0, 26}, {-10, 0, 16}, {-30, 0, 26}, {-10, -10, 26}}});
    const GroupFaces aroundBackRow = hiddenBox({-41, -10, 10}, {41, 10, 41}, "RRRRRY",
        {{{-20, 10, 26}, {-20, 0, 46}, {41, 0, 26}, {-20, 0, 16}, {-41, 0, 26}, {-20, -10, 26}}});
    GroupFaces wallLeft = hiddenBox({-45, -25, -5}, {-10, 25, 5}, "######",
        {{{-20, 25, 1}, {-20, 0, 6}, {-10, 0, 1}, {-20, 0, -6}, {-45, 0, 1}, {-20, -25, 1}}});
    GroupFaces wallMiddle = hiddenBox({-10, -25, -5}, {10, 25, 5}, "######",
        {{{0, 25, 1}, {0, 0, 6}, {10, 0, 1}, {0, 0, -6}, {-10, 0, 1}, {0, -25, 1}}});
    GroupFaces wallRight = hiddenBox({10, -25, -5}, {45, 25, 5}, "######",
        {{{20, 25, 1}, {20, 0, 6}, {45, 0, 1}, {20, 0, -6}, {10, 0, 1}, {20, -25, 1}}});
    GroupFaces underFrontRow = hiddenBox({-30, -10, -30}, {30, 10, -10}, "RRRRRR",
        {{{20, 21, -26}, {20, 0, -16}, {30, 0, -26}, {20, 0, -36}, {-30, 0, -26}, {20, -10, -26}}});
    const GroupFaces aroundFrontRow = hiddenBox({-41, -10, -41}, {41, 10, -10}, "RRRRRR",
        {{{20, 21, -26}, {20, 0, -16}, {41, 0, -26}, {20, 0, -46}, {-41, 0, -26}, {20, -10, -26}}});

    // The boxes under the rows reach down with their bottom faces alone.
    for (Corner& corner : underBackRow[kBottom].corners) corner.yp = 21;
    for (Corner& corner : underFrontRow[kBottom].corners) corner.yp = 21;

    // Only the rim of the wall is drawn, which leaves the pieces behind it in view.
    show(wallLeft[kBottom], "1011");
    show(wallLeft[kLeft], "1111");
    show(wallLeft[kTop], "1011");
    show(wallMiddle[kBottom], "1010");
    show(wallMiddle[kTop], "1010");
    show(wallRight[kBottom], "1110");
    show(wallRight[kRight], "1111");
    show(wallRight[kTop], "1110");

    insertIntoAnchor(level.Lev, 2, underBackRow);
    insertIntoAnchor(level.Lev, 4, aroundBackRow);
    insertIntoAnchor(level.Lev, 5, wallLeft);
    insertIntoAnchor(level.Lev, 6, wallMiddle);
    insertIntoAnchor(level.Lev, 7, wallRight);
    insertIntoAnchor(level.Lev, 11, underFrontRow);
    insertIntoAnchor(level.Lev, 12, aroundFrontRow);

    level.LevM = assemble(level.Lev, {
        {1, { 0, -20, -20}},
        {2, {20, -20, -20}},
        {3, { 0, -20,  20}},
        {4, {20, -20,  20}},
    }, Look::AsStart);
    return level;
}

} // namespace vexlor
