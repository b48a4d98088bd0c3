/*
 * Plays the stored solution of each level from 1 to 45 through the same calls as a player's move:
 * find the edge, start, advance and finish.
 */
#include "support/solutions.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/rules/puzzle.h"

namespace vexlor::test {
namespace {

class Solution : public testing::TestWithParam<int> {};

TEST_P(Solution, EveryDragLandsAndOnlyTheLastSolves) {
    Puzzle puzzle{Level(GetParam())};
    for (const Drag& drag : solutionOf(GetParam())) {
        SCOPED_TRACE(testing::Message() << "drag " << puzzle.steps() + 1);
        ASSERT_FALSE(puzzle.solved());
        // Looked up afresh for each drag, since the previous move has changed the figure.
        const std::optional<EdgeId> edge = findEdge(puzzle.figure(), drag);
        ASSERT_TRUE(edge);
        ASSERT_TRUE(puzzle.startMove(*edge));

        // A bounce-back takes an odd number of frames, so it cannot pass for a landing.
        int frames = 0;
        while (puzzle.advanceTurn()) ++frames;
        ASSERT_EQ(frames, 10 * drag.quarterTurns);
        ASSERT_TRUE(puzzle.finishMove());
    }
    EXPECT_TRUE(puzzle.solved());
    EXPECT_EQ(puzzle.rating(), puzzle.limits().rating(puzzle.steps()));
}

// Range leaves out its end, so the last level played is 45.
INSTANTIATE_TEST_SUITE_P(Level, Solution, testing::Range(1, 46), testing::PrintToStringParamName());

} // namespace
} // namespace vexlor::test
