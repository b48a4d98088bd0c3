/*
 * Checks how progress is kept as a string of digits and how that string is scrambled into capital
 * letters for storage. The digits are a leading 1 and then four for each level, a rating and a
 * three-digit step count. Reading stops at the first block that is incomplete or invalid, so the
 * scrambler needs only to return damaged text as far as it can, and Progress cuts it back to whole
 * levels.
 */
#include "engine/rules/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/rules/scrambler.h"

namespace vexlor {
namespace {

using namespace ProgressScrambler;

constexpr const char* kDigits = "13001201210340567289909991086";

TEST(Progress, KeepsOnlyBetterSolvesAndMarksSkippedLevels) {
    Progress progress("13012");
    progress.record(1, {2, 12});
    // Recording level 3 fills the gap at level 2 with 0999, and 1000 steps are stored as 999 to
    // fit three digits.
    progress.record(3, {0, 1000});
    EXPECT_EQ(progress.digits(),
              "1"
              "3012"
              "0999"
              "0999");
    progress.record(1, {3, 7});
    progress.record(2, {0, 998});
    EXPECT_EQ(progress.digits(),
              "1"
              "3007"
              "0998"
              "0999");
}

TEST(Progress, ReadsUpToTheFirstDamage) {
    const std::string all = Progress::unlocked().digits();
    // In turn: nothing stored, a block cut short, a rating above 3, a character that is no digit,
    // a step count of zero, and a 46th level.
    const std::pair<std::string, std::string> cases[] = {
        {"", "1"},
        {"1300120", "13001"},
        {"1300140023003", "13001"},
        {"1300120x23003", "13001"},
        {"130013000", "13001"},
        {all + "3001", all},
    };
    for (const auto& [stored, kept] : cases) EXPECT_EQ(Progress(stored).digits(), kept) << stored;
    EXPECT_EQ(all.size(), 181U);
}

TEST(Progress, GivesLegacyRatingsTheirStepCounts) {
    EXPECT_EQ(Progress::fromLegacy("13201").digits(),
              "1"
              "3001"
              "2010"
              "0018"
              "1004");
    EXPECT_EQ(Progress::fromLegacy(std::string(100, '3')).count(), 45);
}

TEST(Scrambler, RoundTripsWithEverySalt) {
    for (int salt = 0; salt < 26; ++salt) {
        // Adding 0.5 aims at the middle of each of the 26 equal parts of 0 to 1, away from
        // rounding at their borders.
        const std::string text = encodeProgress(kDigits, (salt + 0.5) / 26);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
        EXPECT_EQ(text.back(), 'A' + salt);
        EXPECT_EQ(decodeProgress(text), kDigits);
    }
}

// Worked out by hand from the key 738291647 * 65 = 47988957055.
TEST(Scrambler, StillReadsTextsThatPlayersHaveStored) {
    EXPECT_EQ(decodeProgress("HRZYLA"), "13001");
    EXPECT_EQ(decodeLegacyProgress("FNCUA"), "1320");
}

TEST(Scrambler, SalvagesTextsThatWereCutOffAddedToOrDamaged) {
    for (int salt = 0; salt < 26; ++salt) {
        const std::string text = encodeProgress(kDigits, (salt + 0.5) / 26);
        const auto kept = [](const std::string& stored) { return Progress(decodeProgress(stored)).digits(); };
        // The cut also removes the final salt letter. Of the 15 letters left, 13 digits make whole
        // levels: 1 + 3 * 4.
        EXPECT_EQ(kept(text.substr(0, 15)), std::string(kDigits, 13));
        EXPECT_EQ(kept(text + "\r\n\xFF"), kDigits);
        // The damaged letter falls in the third level's block, so 1 + 2 * 4 digits survive.
        EXPECT_EQ(kept(std::string(text).replace(10, 1, 1, '\0')), std::string(kDigits, 9));
    }
}

} // namespace
} // namespace vexlor
