// What the solutions never show: moves that are refused, bounce back, or glue the wrong things together.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "catalogue/figure/table.h"
#include "engine/rules/contacts.h"
#include "engine/rules/hinge.h"
#include "engine/rules/puzzle.h"
#include "engine/rules/rotation.h"
#include "engine/rules/solution.h"
#include "support/solutions.h"

namespace vexlor::test {
namespace {

// One character per face of a box, '.' being a plain one. The third stands for the right face: '#'
// there makes it recessed in the bounce tests, and 'P' makes it purple in the glue tests.
constexpr Colours kPlain = "......";
/// Across the right edge of the top face of a cube that stands on one at the origin.
constexpr Drag kRollRight{{0, -30, 0}, {10, -30, 0}};

/// A puzzle with limits 1, 2 and 4 that nothing solves.
Puzzle puzzleOf(const Figure& figure) {
    // Level 1 lends its step limits, while figure, target and count are replaced. The target is a
    // single cube at x = 500, far from the cubes of these tests. E has to equal the number of
    // elements, because the connection check compares against a stated total and gluing lowers it.
    Level level(1);
    level.L = figure;
    level.M = expand({{0, {500, 0, 0}, kUnturned, kPlain}});
    level.E = static_cast<int>(figure.size());
    return Puzzle(level);
}

// Cubes are 20 wide and y grows downwards, so y = -20 puts element 1 on top of the anchor; the two
// meet at y = -10.
Figure cubeOn(Colours anchor) {
    return expand({{0, {0, 0, 0}, kUnturned, anchor}, {1, {0, -20, 0}, kUnturned, kPlain}});
}

/// Plays a move to its end. Returns the frames that it turned; 0 if it was refused.
int play(Puzzle& puzzle, const Drag& drag) {
    // A drag that finds no edge makes value() throw, so a mistyped drag fails the test instead of
    // passing for a refused move.
    if (!puzzle.startMove(findEdge(puzzle.figure(), drag).value())) return 0;
    // The cap of 1000 keeps a turn that does not end from hanging the test; even a full turn needs
    // only about 40 frames.
    int frames = 0;
    while (frames < 1000 && puzzle.advanceTurn()) ++frames;
    puzzle.finishMove();
    return frames;
}

Point centreOf(const Element& element) {
    // These corners are the two ends of a diagonal through the cube, so their midpoint is its
    // centre however the cube has been turned.
    return (element[kBottom].corners[0] + element[kFront].corners[0]) * 0.5;
}

TEST(Move, IsRefusedWithoutAHingeAndCostsNoStep) {
    Puzzle puzzle = puzzleOf(cubeOn(kPlain));
    EXPECT_EQ(play(puzzle, {{0, -20, -10}, {10, -20, -10}}), 0); // About an upright edge, in thin air.
    EXPECT_EQ(puzzle.steps(), 0);
    EXPECT_TRUE(puzzle.acceptsMoves());
}

TEST(Move, IsRefusedWhenItWouldCutAnElementOff) {
    // Element 2 stands behind element 1 with nothing beneath it, so element 1 is its one link to
    // the anchor.
    const Figure tower = expand({{0, {0, 0, 0}, kUnturned, kPlain},
                                 {1, {0, -20, 0}, kUnturned, kPlain},
                                 {2, {0, -20, 20}, kUnturned, kPlain}});
    Puzzle puzzle = puzzleOf(tower);
    EXPECT_EQ(play(puzzle, kRollRight), 0);

    // Without element 2, the anchor and element 1 hold together: two elements, one less than the
    // total of 3. Without element 1 only the anchor is left connected, which fits a stated total
    // of 2 although element 2 is cut off. In the last call two remain where a total of 1 allows
    // none.
    EXPECT_TRUE(osszefugges(tower, 2, 3));
    EXPECT_TRUE(osszefugges(tower, 1, 2)) << "the count is against the stated total";
    EXPECT_FALSE(osszefugges(tower, 2, 1));
}

TEST(Move, NothingHoldsOnThroughARecessedFace) {
    const Figure figure = expand({{0, {0, 0, 0}, kUnturned, "..#..."},
                                  {1, {0, -20, 0}, kUnturned, kPlain},
                                  {2, {20, 0, 0}, kUnturned, kPlain}});
    // With element 1 lifted away, element 2 touches nothing but the recessed right face of the
    // anchor, which does not hold it.
    EXPECT_FALSE(osszefugges(figure, 1, 3));
    EXPECT_FALSE(puzzleOf(figure).figure()[2][kLeft].shown()) << "though it is a contact";
}

TEST(Move, BouncesOffARecessedFaceAndStillCounts) {
    Puzzle puzzle = puzzleOf(cubeOn("..#..."));
    // One frame past the half turn, as many back, and one to notice.
    EXPECT_EQ(play(puzzle, kRollRight), 21 + 21 + 1);
    EXPECT_EQ(centreOf(puzzle.figure()[1]), (Point{0, -20, 0}));
    EXPECT_FALSE(puzzle.figure()[1][kBottom].shown());

    // While the puzzle is unsolved, the rating fits the move still to come. After 1 step the
    // second move would meet the limit 2, so 2; after 2 or 3 steps the next is within 4, so 1;
    // after 4 steps it is beyond every limit, so 0.
    std::vector ratings{puzzle.rating()};
    while (puzzle.steps() < 5) {
        play(puzzle, kRollRight);
        ratings.push_back(puzzle.rating());
    }
    EXPECT_EQ(ratings, (std::vector{2, 1, 1, 0, 0}));
}

TEST(Move, BouncesOffAHiddenBlocker) {
    Figure figure = cubeOn(kPlain);
    Puzzle free = puzzleOf(figure);
    EXPECT_EQ(play(free, kRollRight), 20);

    // The box starts one unit to the right of the rolling cube. In the first frame, 9 degrees
    // about (10, -10), the cube's top right corner moves from x = 10 to about 13 and hits it at
    // 11: one frame out, one back and one to notice.
    insertIntoAnchor(figure, 1, hiddenBox({11, -31, -10}, {31, -11, 10}, kPlain, {}));
    Puzzle blocked = puzzleOf(figure);
    EXPECT_EQ(play(blocked, kRollRight), 3);
    EXPECT_EQ(centreOf(blocked.figure()[1]), (Point{0, -20, 0}));
}

TEST(Move, SlidesPastAFaceAcrossTheAxis) {
    // The anchor's second cube fills z from 10 to 30 and the rolling cube z from -10 to 10. They
    // share the plane z = 10, which lies square to the axis, so the turn slides along it and must
    // not count as a collision.
    Puzzle puzzle = puzzleOf(expand({{0, {0, 0, 0}, kUnturned, kPlain},
                                     {0, {20, -20, 20}, kUnturned, kPlain},
                                     {1, {0, -20, 0}, kUnturned, kPlain}}));
    EXPECT_EQ(play(puzzle, kRollRight), 20);
}

TEST(Move, ThatMeetsNothingEndsAtItsStartAfterOneFullTurn) {
    // The anchor is a box without depth: an edge to hinge on, but nothing to land on or run into.
    Figure figure = cubeOn(kPlain);
    const GroupFaces sheet = hiddenBox({10, -10, -10}, {10, 10, 10}, kPlain, {});
    figure[kAnchor].assign(sheet.begin(), sheet.end());

    Puzzle puzzle = puzzleOf(figure);
    // Four quarter turns of 10 frames bring the cube round to its start, and one more frame ends
    // the move.
    EXPECT_EQ(play(puzzle, kRollRight), 41);
    EXPECT_TRUE(matchesTarget(puzzle.figure(), figure));
    EXPECT_TRUE(puzzle.acceptsMoves());
}

TEST(Move, ShowsTheFacesItUncoversButNoneInsideAnElement) {
    Puzzle puzzle = puzzleOf(expand({{0, {0, 0, 0}, kUnturned, kPlain},
                                     {1, {0, -20, 0}, kUnturned, kPlain},
                                     {1, {0, -20, 20}, kUnturned, kPlain}}));
    EXPECT_FALSE(puzzle.figure()[0][kTop].shown());
    ASSERT_TRUE(puzzle.startMove(findEdge(puzzle.figure(), kRollRight).value()));
    puzzle.advanceTurn();
    puzzle.advanceTurn();
    EXPECT_TRUE(puzzle.figure()[0][kTop].shown());
    EXPECT_TRUE(puzzle.figure()[1][kBottom].shown());
    // The back of the first cube touches the second cube of the same element. They turn together,
    // so this face stays covered while the two faces at the hinge open up.
    EXPECT_FALSE(puzzle.figure()[1][kBack].shown());
}

TEST(Rotation, FarPointsAreExactAtQuarterTurnsAndNeverUndefined) {
    Element element(1);
    // If the radius were rounded to 100, 100.0004 divided by it would exceed 1, and an inverse
    // sine or cosine of that is NaN. Such points must still come out as numbers.
    element[0].corners = {
        {{{180, 10, 0}}, {{10, 180, 0}}, {{110, 5, 0}}, {{100.0004, 0, 0}}, {{0, 100.0004, 0}}}};
    double angle = 0;
    for (int step = 1; step <= 10; ++step) {
        // The total angle is applied to the untouched element each time, so the rounding of one
        // step is not carried into the next.
        const Face turning = Elemforgatasa(element, {}, Axis::Z, angle -= kTurnStep)[0];
        for (const Corner& corner : turning.corners) {
            // A NaN in either coordinate makes the sum NaN, so one check covers both.
            EXPECT_FALSE(std::isnan(corner.xp + corner.yp));
        }
    }
    const Face turned = Elemforgatasa(element, {}, Axis::Z, angle)[0];
    EXPECT_EQ(turned.corners[0], (Point{-10, 180, 0}));
    EXPECT_EQ(turned.corners[1], (Point{-180, 10, 0}));
    EXPECT_EQ(turned.corners[2], (Point{-5, 110, 0}));
}

TEST(Pick, TakesTheEdgeCrossedFromOutsideAtEveryTilt) {
    // Every 45 degrees one of the diagonals stands upright.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        // A point on a circle of radius 50, the given number of quarter turns back from the tilt.
        // At 0 degrees, around(0) is (50, 0) and around(1) is (0, -50).
        const auto around = [degrees](double quarters) {
            const double angle = (degrees - 90 * quarters) * std::numbers::pi / 180;
            return DrawnPoint{static_cast<int>(std::lround(50 * std::cos(angle))),
                              static_cast<int>(std::lround(50 * std::sin(angle)))};
        };
        for (int edge = 0; edge < kEdges; ++edge) {
            // Edge 0 runs from the last corner, around(0), to the first, around(1). At 0 degrees
            // its middle is (25, -25), and the pointer at (35, -35) lies just outside it.
            const DrawnPoint pointer = around(edge + 0.5);
            EXPECT_EQ(haromszogszamitas(pointer.xp, pointer.yp, {around(1), around(2), around(3), around(0)}),
                      edge)
                << degrees << " degrees";
        }
    }
    EXPECT_EQ(haromszogszamitas(5, 5, {}), 0) << "a face drawn as a point";
}

TEST(Glue, JoinsEvenTheWrongWayRoundAndWeldsTheSeam) {
    Puzzle puzzle =
        puzzleOf(expand({{0, {0, 0, 0}, kUnturned, "..P..."}, {1, {0, -20, 0}, kUnturned, "..P..."}}));
    play(puzzle, kRollRight);
    ASSERT_EQ(puzzle.figure().size(), 1U);
    // Both figures have to shrink together: the one in play and the level's own, whose count E is
    // lowered by the join.
    EXPECT_EQ(puzzle.level().E, 1);
    EXPECT_FALSE(puzzle.solved());

    const Element& joined = puzzle.figure()[0];
    EXPECT_FALSE(joined[kRight].shown());
    EXPECT_FALSE(puzzle.level().L[0][kSlots + kRight].shown()) << "so no later move reveals it";
    // The flag of edge k is kept in corner k + 1. Edge 1 of the top face lies on the seam and
    // loses its flag; edge 3, on the far side, keeps it.
    EXPECT_EQ(joined[kTop].corners[2].sz, 0);
    EXPECT_EQ(joined[kTop].corners[4].sz, 1);
}

TEST(Glue, ChainsUntilItReachesTheAnchor) {
    // Element 2 has come to rest between the anchor and element 1; its slots decide which it meets first.
    const auto joinsFor = [](Orientation orientation) {
        Figure figure = expand({{0, {0, 0, 0}, kUnturned, "..P..."},
                                {1, {40, 0, 0}, kUnturned, "....P."},
                                {2, {20, 0, 0}, orientation, "..P.P."}});
        Figure designed = figure;
        const int joins = elrejt(figure, designed, 2);
        // Each join merges one element into another, so it shortens the figure by one.
        EXPECT_EQ(std::ssize(figure), 3 - joins);
        for (const Element& element : figure) {
            for (const Face& face : element) EXPECT_EQ(face.shown(), face.sz != colour::kPurple);
        }
        return joins;
    };
    // Meeting element 1 first leaves the anchor still to be joined, which makes two joins. Meeting
    // the anchor first ends the chain after one, with element 1 left apart.
    EXPECT_EQ(joinsFor(kUnturned), 2);
    EXPECT_EQ(joinsFor("-y +z -x"), 1);
}

TEST(Solved, NotByAFigureThatOnlyLooksLikeTheTarget) {
    const Figure target = cubeOn(kPlain);
    // The order of the elements does not matter, but colours and orientation do: the last figure
    // below shows the same plain cubes, one of them turned, and is still no match.
    EXPECT_TRUE(matchesTarget({target[1], target[0]}, target));
    EXPECT_FALSE(matchesTarget(cubeOn("Y....."), target));
    EXPECT_FALSE(matchesTarget(
        expand({{0, {0, 0, 0}, kUnturned, kPlain}, {1, {0, -20, 0}, "-y +z -x", kPlain}}), target));
}

} // namespace
} // namespace vexlor::test
