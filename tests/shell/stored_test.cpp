// Everything that the game keeps in its stores or reads from them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "engine/rules/scrambler.h"
#include "shell/geometry_export.h"
#include "support/game.h"

namespace vexlor::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Ratings 3, 2 and 0.
constexpr const char* kLegacyText = "FNCUA";
// A leading 1 and then the rating and steps of each level: 3001, 2010 and 0018. Levels 1 to 3 have
// a record, so play goes on at 4.
constexpr const char* kMigrated = "1300120100018";

TEST(Migration, MovesTheLegacyProgressOnce) {
    Game game;
    game.legacyStore().write("Kod", kLegacyText);
    game.launch();
    EXPECT_TRUE(game.shows("LEVEL: 4"));
    EXPECT_EQ(game.storedProgress(), kMigrated);
    EXPECT_EQ(game.legacyStore().read("Kod"), std::nullopt);

    // With an entry in both stores, the legacy one is removed without being used.
    game.storeProgress("13001");
    game.legacyStore().write("Kod", kLegacyText);
    game.launch();
    EXPECT_TRUE(game.shows("LEVEL: 2")) << "the current store wins";
    EXPECT_EQ(game.legacyStore().read("Kod"), std::nullopt);
}

TEST(Migration, KeepsTheLegacyStoreAndPlaysOnWhileNothingCanBeWritten) {
    Game game;
    game.legacyStore().write("Kod", kLegacyText);
    // A plain file under the folder's name keeps the store from being written, so the legacy entry
    // must stay.
    std::ofstream(game.storeFolder()) << "a file where the folder should be";
    game.launch();
    EXPECT_EQ(game.legacyStore().read("Kod"), kLegacyText);

    game.click("CONTINUE");
    game.solve(4);
    game.key(Key::L);
    game.click("cube5");
    ASSERT_TRUE(game.shows("LEVEL: 5"));

    std::filesystem::remove(game.storeFolder());
    game.solve(5);
    // Once writing works again, the next save also holds level 4, which was solved while nothing
    // could be stored: 3001 is its 1 step, and 3005 the 5 steps of level 5.
    EXPECT_EQ(game.storedProgress(), std::string(kMigrated) + "30013005");
}

TEST(StartUp, PlaysOnFromWhateverIsValidInADamagedStore) {
    const std::string three = ProgressScrambler::encodeProgress(kMigrated, 0.3);
    // Two records on top of the unlocked progress, which must not lead past level 45.
    const std::string tooMany =
        ProgressScrambler::encodeProgress(Progress::unlocked().digits() + "30013001", 0.3);
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once.
    const std::string binary("\0\xFF\n\x80 z", 6);
    const struct {
        bool legacy;
        std::string text;
        int level;
    } cases[] = {
        {false, "", 1},
        {false, three.substr(0, 11), 3},
        {false, binary, 1},
        {false, three + std::string(3'000'000, '?'), 4},
        {false, tooMany, 45},
        {true, "", 1},
        {true, "FNC", 3},
        {true, binary, 1},
        {true, kLegacyText + std::string(3'000'000, '?'), 4},
    };
    for (const auto& [legacy, text, level] : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        Game game;
        (legacy ? game.legacyStore() : game.store()).write("Kod", text);
        game.launch();
        EXPECT_TRUE(game.shows("LEVEL: " + std::to_string(level)));

        game.click("START");
        game.key(Key::Enter);
        game.solve(1);
        EXPECT_THAT(game.storedProgress(), StartsWith("13001"));
        // The leading 1 and four digits for each record kept: a start at level 3 has two, so 9
        // digits. Solving level 1 adds a record where there was none, hence at least one, and a
        // start at level 45 ends with 45 records.
        EXPECT_EQ(game.storedProgress().size(), 1U + 4 * (level == 45 ? 45 : std::max(level - 1, 1)));
    }
}

TEST(DeveloperCommands, NeedExactlyTheirModifiersOnReset) {
    const std::pair<Modifiers, std::string> cases[] = {
        {{true, false, false}, "11099"}, {{false, true, false}, "11099"},
        {{true, false, true}, "11099"},  {{true, true, false}, Progress::unlocked().digits()},
        {{true, true, true}, ""},
    };
    for (const auto& [modifiers, stored] : cases) {
        Game game;
        game.store().write("Mute", "0");
        game.launchAt(2);
        game.pointer().modifiers = modifiers;
        game.click("RESET");
        EXPECT_EQ(game.storedProgress(), stored);
        // Both commands remove Mute, and only the unlocking leaves an entry in Szintmentes. The
        // other modifiers leave the stores as they were.
        EXPECT_EQ(game.store().read("Mute").has_value(), stored == "11099");
        EXPECT_EQ(game.store().read("Szintmentes").has_value(), stored.size() > 5);
    }
}

TEST(DeveloperCommands, NeedAnUnbrokenOrderOfHiddenPresses) {
    const std::pair<std::string, std::string> cases[] = {{"LRM", Progress::unlocked().digits()},
                                                         {"RLM", ""},
                                                         {"LLRM", "11099"},
                                                         {"LRtM", "11099"},
                                                         {"MRLM", ""}};
    // L, M and R press at x = 60, 400 and 750, and t moves over a tile. A doubled L or a tile in
    // between breaks the order, whereas a stray M before RLM does no harm.
    for (const auto& [presses, stored] : cases) {
        Game game;
        game.launchAt(2);
        game.key(Key::L);
        for (const char press : presses) {
            if (press == 't') {
                game.moveTo(game.middleOf("cube1"));
            } else {
                game.click(Vec{press == 'L' ? 60.0 : press == 'M' ? 400.0 : 750.0, 30});
            }
        }
        EXPECT_EQ(game.storedProgress(), stored) << presses;
    }
}

TEST(Export, WritesTheWorkingFigureOneFaceALine) {
    Game game;
    game.launchAt(1);
    // With ctrl held, L writes the figure to the store and does not open the level overlay.
    game.key(Key::L, {.ctrl = true});
    EXPECT_EQ(game.overlay(), "");

    const std::string text = game.store().read("Szintmentes").value();
    EXPECT_EQ(std::ranges::count(text, '\n'), 17);
    EXPECT_THAT(text, StartsWith("new Array(\n\t\t\t\t\tnew Array(\n\t\t\t\t\t\tnew Array("
                                 "{xp:-10, yp:10, zp:10, sz:0}, {xp:10, yp:10, zp:10, sz:1}, "
                                 "{xp:10, yp:10, zp:-10, sz:1}, {xp:-10, yp:10, zp:-10, sz:1}, "
                                 "{xp:-10, yp:10, zp:10, sz:1}, {xp:0, yp:10, zp:0, sz:0}, "
                                 "{sz:3961528, at:1} ),//ALSO\n"));
    EXPECT_THAT(text, HasSubstr("at:0} )//felso\n\t\t\t\t\t),\n\t\t\t\t\tnew Array(\n"));
    EXPECT_THAT(text, EndsWith(" )//felso\n\t\t\t\t\t)\n\t\t\t\t);"));

    Figure turning = Level(2).L;
    // Minus zero has to come out as 0, while the fractions 12.34 and -0.1 are kept.
    turning[0][kSlots - 1].centre = {12.34, -0.0, -0.1};
    EXPECT_THAT(figureLiteral(turning),
                HasSubstr("{xp:12.34, yp:0, zp:-0.1, sz:0}, {sz:3961528, at:1} ),//felso\n"));
}

TEST(Sound, IsOffUnlessTheStoreTurnsItOn) {
    // A missing entry and a 1 keep the sound off, and a line break after the digit makes no
    // difference; 0 and even 2 turn it on.
    for (const auto& [entry, on] :
         {std::pair<const char*, bool>{nullptr, false}, {"1\n", false}, {"0\n", true}, {"2", true}}) {
        Game game;
        if (entry) game.store().write("Mute", entry);
        game.launchAt(2);
        game.solve(2);
        EXPECT_EQ(game.audio.count(assets::Vexlor_Zene), on ? 1 : 0);
        EXPECT_EQ(game.audio.count(assets::Vexlor_ZeneErkezes), on ? 4 : 0);
        EXPECT_EQ(game.audio.count(assets::Vexlor_ZeneMegoldva), on ? 1 : 0);
    }
}

TEST(Sound, TheMusicRepeatsWhileSoundStaysOn) {
    Game game;
    game.store().write("Mute", "0");
    game.launch();
    // The list is emptied before onEnd runs, since that callback starts the music again and so
    // adds to the new list. Index 0 is then the repeat and not the playback that ended.
    const auto playOut = [&] { std::exchange(game.audio.played, {}).at(0).onEnd(); };
    playOut();
    EXPECT_EQ(game.audio.played.at(0).volume, 0.1);
    // The setting counts at the moment the music ends, so clearing the store now stops the repeat.
    game.store().clear();
    playOut();
    EXPECT_TRUE(game.audio.played.empty());
}

} // namespace
} // namespace vexlor::test
