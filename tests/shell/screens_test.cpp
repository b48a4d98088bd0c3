/*
 * Plays the real game through the Game harness and checks what the player would see: the open
 * overlay, whole texts, button colours and the fill alphas of rating cubes. Stores are prepared
 * before launch, because launching reads them. A click runs one frame by itself, while key, press,
 * moveTo and release run none, so tests add frames where time must pass. Progress is written as a
 * leading 1 and then four digits a level: the rating and three digits of steps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "engine/rules/solution.h"
#include "support/game.h"
#include "support/picture.h"

namespace vexlor::test {
namespace {

using namespace std::chrono_literals;

constexpr platform::Rgb kNormal = 0xEEEEFF;
constexpr platform::Rgb kHover = 0xBBBBCC;
constexpr platform::Rgb kDisabled = 0x888888;

// The text must be on the screen: findText gives null for one that is not.
platform::Rgb lookOf(Game& game, const char* text) {
    return game.findText(text)->colour(0);
}

/// The fill alphas of a rating cube's faces.
std::vector<double> fillsOf(Game& game, const char* cube) {
    std::vector<double> fills;
    for (const auto& mark : dynamic_cast<platform::Shape&>(*game.find(cube)).drawing().marks()) {
        // Other marks are skipped, which leaves one alpha a filled face: {1, 1, 0} for a rating of
        // 2.
        if (mark.kind == platform::Drawing::Kind::Fill) fills.push_back(mark.pen.paint.alpha);
    }
    return fills;
}

/// Solves level 1 after going once out of the way and back.
void solveLevelOneInThree(Game& game) {
    // These two moves and the one of the recorded solution make 3 steps. Each must settle, because
    // the next drag looks up its edge in the current figure.
    for (const Drag& drag : {Drag{{0, -30, 0}, {-10, -30, 0}}, Drag{{-30, 0, 0}, {-30, -10, 0}}}) {
        game.drag(drag);
        game.settle();
    }
    game.solve(1);
}

TEST(MainMenu, ContinueIsDisabledUntilThereIsAGameAndThenLeavesItAsItWas) {
    Game game;
    game.launch();
    EXPECT_EQ(lookOf(game, "CONTINUE"), kDisabled);
    game.click("CONTINUE");
    EXPECT_EQ(game.overlay(), "Menu");

    game.click("START");
    game.click("OK");
    game.drag({{0, -30, 0}, {-10, -30, 0}});
    game.settle();
    game.click("MENU");
    game.click("CONTINUE");
    EXPECT_EQ(game.overlay(), "");
    EXPECT_TRUE(game.shows("STEP: 1"));
    EXPECT_EQ(fillsOf(game, "rating"), (std::vector<double>{1, 1, 0}));
}

TEST(Launch, TheFirstReturnToTheGameOffersTheHelpButNeverCostsAMove) {
    const struct {
        const char* progress;
        int level;
        const char* open;
        const char* close;
    } cases[] = {
        {"13001", 2, "MENU", "CONTINUE"}, {"13001", 2, "LEVELS", "OK"}, {nullptr, 1, "LEVELS", "OK"}};
    for (const auto& [progress, level, open, close] : cases) {
        for (const bool moved : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", " << open << ", moved " << moved);
            Game game;
            if (progress) game.storeProgress(progress);
            game.launch();
            game.key(Key::Enter);
            if (moved) game.drag(solutionOf(level)[0]);
            game.settle();
            game.click(open);
            game.click(close);
            // An untouched level opens Help on the way back and still counts 0 steps; after one
            // move the return goes straight to the game and the count stays 1.
            EXPECT_EQ(game.overlay(), moved ? "" : "Help");
            EXPECT_EQ(game.puzzle().steps(), moved ? 1 : 0);
        }
    }
}

TEST(Launch, PlayingPastTheFirstMenuEnablesContinueAndTheNextHelpNeedsOneOk) {
    Game game;
    game.launch();
    game.key(Key::Enter);
    game.solve(1);
    game.click("MENU");
    game.click("CONTINUE");
    ASSERT_EQ(game.overlay(), "");

    game.openPanel();
    game.click("NEXT");
    ASSERT_EQ(game.overlay(), "Help");
    game.click("OK");
    EXPECT_EQ(game.overlay(), "");
}

TEST(MainMenu, StartGoesToLevelOneAndTheFirstButtonUnderThePointerStaysUnlit) {
    Game game;
    game.storeProgress("130122104");
    game.launch();
    EXPECT_TRUE(game.shows("LEVEL: 3"));
    // The order matters: HELP is the first button that the pointer reaches and keeps its normal
    // colour, START is the second and lights up.
    game.moveTo(game.middleOf("HELP"));
    EXPECT_EQ(lookOf(game, "HELP"), kNormal);
    game.moveTo(game.middleOf("START"));
    EXPECT_EQ(lookOf(game, "START"), kHover);

    game.click("START");
    EXPECT_EQ(game.overlay(), "");
    // Level 1 is stored as 3012: rating 3 in 12 steps.
    EXPECT_TRUE(game.shows("STEP: 0 / BEST: 12"));
}

TEST(HardwareKeys, BackAsksBeforeItQuitsAndMenuOpensTheMenu) {
    Game game({.touch = true, .arm = true});
    game.launchAt(1);
    game.key(Key::Back);
    game.click("NO");
    EXPECT_EQ(game.overlay(), "Menu");
    game.key(Key::L);
    game.key(Key::Menu);
    EXPECT_EQ(game.overlay(), "Menu");
    game.key(Key::Back);
    EXPECT_FALSE(game.platform().exitRequested);
    game.click("YES");
    EXPECT_TRUE(game.platform().exitRequested);

    // This launch builds a new platform with its own exit flag. Here the second Back answers the
    // question in place of YES.
    game.launch();
    game.key(Key::Back);
    game.key(Key::Back);
    EXPECT_TRUE(game.platform().exitRequested);
}

TEST(HardwareKeys, DoNothingOnOtherProcessors) {
    Game game;
    game.launchAt(1);
    game.key(Key::Back);
    game.key(Key::Menu);
    EXPECT_EQ(game.overlay(), "");
}

TEST(Buttons, ActOnThePressOnlyOnAGestureDevice) {
    for (const bool touch : {false, true}) {
        Game game({.touch = touch});
        game.launchAt(1);
        game.click("RESET");
        EXPECT_EQ(lookOf(game, "RESET"), touch ? kNormal : kHover);
        EXPECT_EQ(game.pointer().overHandCursor(), !touch);

        // No frame runs between press and release, so the overlay tells which of the two acted. On
        // touch, the release must then leave the opened menu as it is.
        game.press(game.middleOf("MENU"));
        EXPECT_EQ(game.overlay(), touch ? "Menu" : "");
        game.release();
        EXPECT_EQ(game.overlay(), "Menu");
    }
}

TEST(LevelSelect, ShowsTheRatingsAndOffersOnlyTheLevelsReached) {
    Game game;
    // The two records, 2002 and 0999, put levels 1 to 3 in reach, so cube4 is the first tile whose
    // click must do nothing.
    game.storeProgress("120020999");
    game.launch();
    game.click("LEVELS");
    EXPECT_EQ(fillsOf(game, "cube1"), (std::vector<double>{1, 1, 0}));
    EXPECT_EQ(fillsOf(game, "cube2"), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(fillsOf(game, "cube3"), (std::vector<double>{0.3, 0.3, 0.3}));
    game.click("cube4");

    // Nor does a press that strays off its tile choose it.
    game.press(game.middleOf("cube2"));
    game.moveTo(game.middleOf("cube1"));
    game.moveTo(game.middleOf("cube2"));
    game.release();
    ASSERT_EQ(game.overlay(), "Levels");

    game.click("cube2");
    EXPECT_EQ(game.overlay(), "");
    EXPECT_TRUE(game.shows("LEVEL: 2"));
}

TEST(LevelSelect, OpensAtTheCurrentLevelAndPagesByArrowOrSwipe) {
    Game game({.touch = true});
    game.launchAt(43);
    game.click("LEVELS");
    // A page holds 21 tiles: 1 to 21, 22 to 42 and 43 to 45. Level 43 is therefore on the last
    // page, which has no > arrow.
    EXPECT_TRUE(game.find("cube45") && !game.find("cube42") && !game.find("cube46") && !game.shows(">"));
    game.click("<");

    const auto swipeRight = [&](const char* from) {
        game.press(game.middleOf(from));
        game.moveTo(game.middleOf(from) + Vec{98, 0});
        game.release();
    };
    swipeRight("cube23");
    // The swipe before went from the second page to the first, and this one finds no page further
    // back. Neither may choose the tile under the finger.
    swipeRight("cube2");
    EXPECT_TRUE(game.find("cube21") && !game.shows("<"));
    game.click(">");
    game.click("cube22");
    EXPECT_TRUE(game.shows("LEVEL: 22"));
}

TEST(LevelSelect, AChoiceEndsAMoveThatWasStartedInItsMargin) {
    Game game;
    game.launchAt(2);
    game.click("LEVELS");
    // No face of this level reaches the margin, so the overlay is taken out of the way for the drag.
    platform::DisplayObject& overlay = *game.find("Levels");
    const Vec place = overlay.transform().position;
    overlay.setPosition({900, 0});
    game.drag(solutionOf(2)[0]);
    overlay.setPosition(place);
    // The drag runs no frame after its release, so the turn is still under way when the level
    // changes.
    ASSERT_TRUE(game.puzzle().turning());

    game.click("cube1");
    game.frames(100);
    EXPECT_TRUE(matchesTarget(game.puzzle().figure(), Level(1).L));
    EXPECT_TRUE(game.puzzle().acceptsMoves());
}

TEST(TickMark, FliesInThenPulsesAndCanReopenThePanel) {
    Game game;
    game.launchAt(1);
    game.solve(1);
    const auto scale = [&] { return game.find("tick")->transform().scale.x; };
    EXPECT_EQ(scale(), 20);
    game.click({665, 370});
    EXPECT_EQ(game.overlay(), "");
    game.frames(18);
    // The click ran one frame and these are 18 more, 19 in all: 20 - 19 * 0.99 = 1.19.
    EXPECT_DOUBLE_EQ(scale(), 1.19);
    game.frames(25);
    EXPECT_NEAR(scale(), 1.055, 0.011);

    // Even a pointer that sweeps over it between two frames leaves it in its normal look.
    const platform::DisplayObject* const normal = game.find("tick");
    game.moveTo({100, 100});
    game.moveTo(game.middleOf("tick"));
    EXPECT_NE(game.find("tick"), normal);
    game.moveTo({100, 100});
    EXPECT_EQ(game.find("tick"), normal);

    for (int opening = 0; opening < 2; ++opening) {
        game.click("tick");
        EXPECT_TRUE(game.shows("NEW RECORD!"));
        game.key(Key::Enter);
        game.frames();
    }
    game.key(Key::R);
    game.moveTo({100, 100});
    EXPECT_EQ(game.find("tick"), nullptr);
}

TEST(Panel, OpensAfterTenSecondsUnlessThePlayerHasMovedOn) {
    for (const Key key : {Key::Other, Key::R, Key::L, Key::Menu, Key::Back}) {
        Game game({.arm = true});
        game.launchAt(1);
        game.solve(1);
        // 249 frames of 40 ms are 9.96 s, and the one after the key makes 10 s. Key::Other is the
        // control: it leaves the panel to open, and the other keys must prevent it.
        game.frames(249);
        EXPECT_EQ(game.overlay(), "");
        game.key(key);
        game.frames();
        EXPECT_EQ(game.overlay() == "Complete", key == Key::Other) << static_cast<int>(key);
    }
}

TEST(Panel, ShowsARecordOrTheEarlierBest) {
    Game game;
    game.launchAt(1);
    solveLevelOneInThree(game);
    game.openPanel();
    EXPECT_TRUE(game.shows("NEW RECORD!") && game.shows("STEP NUMBER: 3"));
    EXPECT_EQ(fillsOf(game, "rating"), (std::vector<double>{1, 0, 0}));

    game.click("REPLAY");
    game.solve(1);
    game.openPanel();
    EXPECT_TRUE(game.shows("NEW RECORD!"));

    game.click("REPLAY");
    solveLevelOneInThree(game);
    game.openPanel();
    EXPECT_TRUE(!game.shows("NEW RECORD!") && game.shows("BEST: 1"));
    EXPECT_EQ(game.storedProgress(), "13001");
}

TEST(Panel, KeepsItsButtonsOnAVeryWideScreen) {
    Game game({.screen = {5120, 1440}});
    game.launchAt(1);
    game.solve(1);
    // Only the clock moves here, so the single frame that follows has to notice that 10 s are over
    // and open the panel.
    game.wait(10s);
    game.frames();
    game.click("NEXT");
    EXPECT_TRUE(game.shows("LEVEL: 2"));
}

TEST(Window, TheCanvasHasTheAspectOfTheScreenUnlessThatIsTooWide) {
    // The height is 800 * screen height / screen width, cut to a whole number: 1366 x 768 gives
    // 449.8, hence 449. 1600 x 840 gives 420, which is still taken, while 1600 x 839 gives 419.5
    // and falls back to 450.
    const std::pair<Vec, double> heights[] = {{{1024, 768}, 600}, {{1366, 768}, 449},  {{1600, 840}, 420},
                                              {{1600, 839}, 450}, {{2560, 1080}, 450}, {{3440, 1440}, 450},
                                              {{5120, 1440}, 450}};
    for (const auto& [screen, height] : heights) {
        SCOPED_TRACE(testing::Message() << screen.x << 'x' << screen.y);
        EXPECT_EQ(Canvas(screen).Magassag, height);

        // On a lower canvas, tile 18 would cover OK.
        Game game({.screen = screen});
        game.launchAt(19);
        game.click("LEVELS");
        game.click("OK");
        EXPECT_TRUE(game.overlay().empty() && game.shows("LEVEL: 19"));
    }
}

TEST(Window, KeepsTheCanvasAspectAndSurvivesASizeOfZero) {
    Game game;
    game.launch();
    const Picture before(game.platform().stage);
    // The order of the sizes matters. The smaller ratio wins, so 500 x 225 on a canvas of 800 x
    // 450 gives 0.5 and not 0.625. A size with a zero in it keeps the scale before it, and the
    // last size restores the first, so that the pictures can be compared.
    const std::pair<Vec, double> fits[] = {{{400, 225}, 0.5},   {{500, 225}, 0.5}, {{0, 300}, 0.5},
                                           {{500, 450}, 0.625}, {{300, 0}, 0.625}, {{800, 450}, 1}};
    for (const auto& [window, scale] : fits) {
        game.platform().stage.resize(window);
        EXPECT_DOUBLE_EQ(game.board().transform().scale.x, scale);
        EXPECT_DOUBLE_EQ(game.find("Menu")->transform().position.y, 15 * scale);
        EXPECT_DOUBLE_EQ(game.find("Menu")->bounds().size().x, 760 * scale);
    }
    EXPECT_TRUE(Picture(game.platform().stage) == before);
}

TEST(Window, DoesNotSquashTheHelpWhileTheFingerReachesBelowTheCanvas) {
    Game game;
    game.launch();
    game.click("START");
    // The limit ends the loop even if Help never reaches below 450; the assertion after it then
    // fails.
    for (int frame = 0; frame < 179 && game.find("Help")->bounds().max.y <= 450; ++frame) game.frames();
    ASSERT_GT(game.find("Help")->bounds().max.y, 450);
    game.platform().stage.resize({1600, 900});
    EXPECT_EQ(game.find("Help")->transform().scale, (Vec{2, 2}));
}

} // namespace
} // namespace vexlor::test
