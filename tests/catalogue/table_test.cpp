/*
 * Checks how rows of a table become figures. `expand` turns rows of element, position, turn and
 * colours into faces, and `assemble` moves the elements of a start figure into a target. Most
 * checks read a face's drawn flag and its edge flags as a short string, using one small L-shaped
 * figure with an extra cube.
 */
#include "catalogue/figure/table.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

namespace vexlor {
namespace {

using testing::ElementsAre;

// Five points: the last repeats the first and closes the outline.
std::vector<Point> outline(const Face& face) {
    return {face.corners.begin(), face.corners.end()};
}

/// A face's drawn flag and edge flags, as in "1 1011".
std::string flags(Figure figure, int element, int group, Slot slot) {
    const Face& face = faceAt(figure, element, group, slot);
    std::string text = std::to_string(face.at) + ' ';
    for (int k = 1; k <= kEdges; ++k) text += std::to_string(face.corners[k].sz);
    return text;
}

/// An L with a cube in front of its corner:  0 1
///                                             2
Figure bracket(Seams seams) {
    return expand({{0, {0, 0, 0}, kUnturned, "......"},
                   {0, {20, 0, 0}, kUnturned, "......"},
                   {0, {20, 20, 0}, kUnturned, "......"},
                   {1, {20, 0, -20}, "+y -z -x", "..#..."}},
                  seams);
}

TEST(Table, SlotsAndCornersTurnWithTheGroup) {
    const Element cube = expand({{0, {60, 10, 0}, "-z -y -x", ".#G.Y."}})[0];

    EXPECT_THAT(outline(cube[kBottom]), ElementsAre(Point{70, 0, -10}, Point{50, 0, -10}, Point{50, 20, -10},
                                                    Point{70, 20, -10}, Point{70, 0, -10}));
    EXPECT_EQ(cube[kRight].centre, (Point{50, 10, 0}));
    EXPECT_EQ(cube[kRight].sz, colour::kGreen);
    // The face itself lies at y 0; the recess moves its centre 5 towards the cube's middle at y
    // 10.
    EXPECT_EQ(cube[kBack].centre, (Point{60, 5, 0})) << "grey is recessed";
}

TEST(Table, OnlyTheConcaveCornerDependsOnTheSeamRule) {
    for (const Seams seams : {Seams::Flat, Seams::Joints}) {
        const Figure figure = bracket(seams);
        EXPECT_EQ(flags(figure, 0, 0, kRight), "0 0000");
        EXPECT_EQ(flags(figure, 0, 1, kFront), "1 1001") << "touching another element hides nothing";
        EXPECT_EQ(flags(figure, 0, 1, kTop), "1 1110") << "nor does a seam run along one";
        // Groups 0 and 2 both border the empty place at {0, 20, 0}. Where their faces meet there,
        // Joints drops one edge from each.
        EXPECT_EQ(flags(figure, 0, 0, kBottom), seams == Seams::Flat ? "1 1111" : "1 1011");
        EXPECT_EQ(flags(figure, 0, 2, kLeft), seams == Seams::Flat ? "1 1111" : "1 0111");
    }
}

TEST(Table, TheLookDecidesWhatATargetShowsWhereElementsMeet) {
    const struct {
        Look look;
        std::string_view covered, flat, concave;
    } cases[]{
        {Look::Pieces, "0 1110", "1 1111", "1 1001"}, {Look::OneBody, "0 1110", "1 1101", "1 1101"},
        {Look::Welded, "0 0000", "1 1101", "1 1001"}, {Look::AsStart, "1 1110", "1 1111", "1 1001"},
        {Look::Blank, "0 1110", "0 1111", "0 1001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        // The cube stands in front of the L's group 0.
        const Figure target = assemble(bracket(Seams::Flat), {{1, {0, 0, -20}}}, c.look);
        // The L's face behind the cube. The next two are the cube's top, level with the L's top,
        // and the L's front face beside the cube, which forms an inner corner with it.
        EXPECT_EQ(flags(target, 0, 0, kFront), c.covered);
        EXPECT_EQ(flags(target, 1, 0, kTop), c.flat);
        EXPECT_EQ(flags(target, 0, 1, kFront), c.concave);
    }
}

TEST(Table, AGluedElementIsWeldedToTheOneBeforeIt) {
    const Figure target = assemble(bracket(Seams::Flat), {{1, {20, -20, 0}, "-y -z +x", kGlued}});

    // The glued cube becomes group 3 of element 0, so a single element remains. The checks below
    // index into it, hence the assertion.
    ASSERT_EQ(target.size(), 1U);
    EXPECT_EQ(flags(target, 0, 1, kTop), "0 0000");
    EXPECT_EQ(flags(target, 0, 3, kTop), "0 0000") << "it stands on its head";
    EXPECT_EQ(flags(target, 0, 3, kLeft), "1 0111");
    // Without the recess the face of this cube at x 20 would be centred at x 30.
    EXPECT_EQ(target[0][3 * kSlots + kRight].centre, (Point{25, -20, 0})) << "the recess travels along";
}

} // namespace
} // namespace vexlor
