/*
 * Plays all 45 levels in a row by the buttons on show, from the start to the last panel, noting
 * where help appears. At the end it compares the stored progress with the length of each known
 * solution.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game.h"

namespace vexlor::test {
namespace {

TEST(Playthrough, FromAnEmptyStoreToThePanelOfTheLastLevel) {
    Game game({.screen = {1920, 1080}});
    game.launch();
    game.click("START");

    std::vector<int> levelsWithHelp;
    for (int level = 1; level <= 45; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // Starting anew here shows that CONTINUE finds the right level from what was stored, both
        // at a level with help and at one without.
        if (level == 7 || level == 30) {
            game.launch();
            game.click("CONTINUE");
        }
        if (game.overlay() == "Help") {
            levelsWithHelp.push_back(level);
            game.click("OK");
        }
        ASSERT_TRUE(game.shows("LEVEL: " + std::to_string(level)));
        game.solve(level);
        game.openPanel();
        ASSERT_TRUE(game.shows("STEP NUMBER: " + std::to_string(solutionOf(level).size())));
        if (level < 45) game.click("NEXT");
    }
    EXPECT_TRUE(game.shows("LEVEL COMPLETED!"));
    EXPECT_FALSE(game.shows("NEXT"));
    EXPECT_EQ(levelsWithHelp, (std::vector{1, 2, 3, 7, 35}));

    const Progress stored(game.storedProgress());
    ASSERT_EQ(stored.count(), 45);
    for (int level = 1; level <= 45; ++level) {
        const int steps = static_cast<int>(solutionOf(level).size());
        // A solution within the tight limit earns 3, a longer one 2: with a limit of 10, ten steps
        // give 3 and eleven give 2.
        const int rating = steps <= stepLimits(Level(level).K.value()).tight ? 3 : 2;
        EXPECT_EQ(stored.result(level), (LevelResult{rating, steps})) << "level " << level;
    }
}

} // namespace
} // namespace vexlor::test
