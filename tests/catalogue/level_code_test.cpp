/*
 * Checks how a level code is cut into three step limits, a level help digit and the digits of the
 * menu's help animations.
 */
#include "catalogue/figure/level_code.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace vexlor {
namespace {

TEST(LevelCode, LimitsAreDecimalAndASolveAtALimitKeepsItsFace) {
    // Three digits make a limit: 064 is 64, not octal 52, and the trailing 017 is no limit.
    const StepLimits limits = stepLimits("064128256017");
    const std::pair<int, int> ratings[]{{1, 3}, {64, 3}, {65, 2}, {128, 2}, {129, 1}, {256, 1}, {257, 0}};
    for (const auto& [steps, rating] : ratings) EXPECT_EQ(limits.rating(steps), rating) << steps << " steps";
}

TEST(LevelCode, NamesTheHelpAnimations) {
    const struct {
        std::string_view code;
        int levelHelp;
        std::string_view digits;
        std::vector<int> menuHelp;
    } cases[]{
        {"01202404861276", 6, "1276", {2, 7, 6}},
        {"001002004018", 0, "18", {8}},
        {"001002004", 0, "", {}},
        {"00100200431", 3, "1", {}},
        {"001002004050193", 0, "50193", {1, 3}},
        {"0010020040112345678123", 0, "1123456781", {1, 2, 3, 4, 5, 6, 7, 8, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(levelHelpDigit(c.code), c.levelHelp);
        EXPECT_EQ(menuHelpDigits(c.code), c.digits);
        // Takes the expected digits, so a fault in menuHelpDigits cannot spread here. The first
        // digit is skipped and 0 and 9 drop out: 50193 gives 1 and 3.
        EXPECT_EQ(menuHelpAnimations(c.digits), c.menuHelp);
    }
}

} // namespace
} // namespace vexlor
