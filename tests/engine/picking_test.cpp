#include <gtest/gtest.h>

#include "support/game.h"

namespace vexlor::test {
namespace {

// Level 1 in the initial view.
constexpr Vec kOnTop{390, 136};
constexpr Vec kOnFront{385, 180};
constexpr Vec kOnSide{422, 172};
constexpr Vec kOnAnchor{390, 240};
constexpr Vec kLeftOfFront{300, 180};
constexpr Vec kRightOfTop{460, 132};

class Picking : public testing::Test {
protected:
    Picking() {
        game.store().write("Mute", "0");
        game.launchAt(1);
    }

    int errorSounds() const { return game.audio.count(assets::Vexlor_ZeneHiba); }

    Game game;
};

TEST_F(Picking, ARefusedMoveSoundsOnceUnlessThePointerStaysOnTheElement) {
    game.press(kOnFront);
    game.moveTo(kOnSide);
    EXPECT_EQ(errorSounds(), 0);
    game.release();

    game.press(kOnFront);
    game.moveTo(kLeftOfFront);
    game.moveTo(game.middleOf("RESET"));
    EXPECT_EQ(errorSounds(), 1);
    EXPECT_TRUE(game.shows("STEP: 0"));

    // The press is still armed, so the next face to be left tries again.
    game.moveTo(kOnTop);
    game.moveTo(kRightOfTop);
    EXPECT_TRUE(game.shows("STEP: 1"));
}

TEST_F(Picking, ARefusedMoveSoundsOnAnotherElementToo) {
    game.launchAt(3);
    game.press(game.middleOf("elem_1_oldal_5")); // It holds element 2 to the anchor.
    game.moveTo(game.middleOf("elem_0_oldal_9"));
    EXPECT_EQ(errorSounds(), 1);
}

TEST_F(Picking, TheClipsOfAJoinAreDrawnInTheFrameThatMakesThem) {
    game.launchAt(3);
    game.drag(solutionOf(3)[0]);
    game.settle();
    ASSERT_EQ(game.puzzle().figure().size(), 2U);
    EXPECT_FALSE(game.find("puzzle")->bounds().empty());
}

TEST_F(Picking, APressThatHasEndedRollsNothing) {
    const std::function<void()> endings[] = {
        [&] { game.release(); },
        [&] { game.pointer().leave(); },
        [&] { game.moveTo(kLeftOfFront), game.moveTo(kOnAnchor); },
        [&] {
            game.moveTo({-50, 180}), game.release();
        },
        [&] { game.key(Key::L), game.frames(), game.key(Key::Enter); },
    };
    for (const auto& ending : endings) {
        game.press(kOnFront);
        ending();
        game.moveTo(kLeftOfFront);
        game.moveTo(kOnTop);
        game.moveTo(kRightOfTop);
        ASSERT_EQ(game.puzzle().steps(), 0) << "ending " << &ending - endings;
        game.release();
    }
}

TEST_F(Picking, AnOverlayThatOpensOverAHeldFaceRollsNothing) {
    game.press(kOnTop);
    game.key(Key::L);
    game.frames();
    EXPECT_EQ(game.puzzle().steps(), 0);
}

TEST_F(Picking, NothingMovesDuringATurnOrAfterTheSolve) {
    const auto rollRight = [&] {
        game.press(kOnTop);
        game.moveTo(kRightOfTop);
        game.release();
    };
    rollRight();
    rollRight();
    game.key(Key::R);
    game.key(Key::L);
    game.click("MENU");
    EXPECT_EQ(game.overlay(), "");

    game.settle();
    game.frames(20);
    ASSERT_TRUE(game.puzzle().solved());
    game.dragAcross({{1, 5}, 3});
    EXPECT_EQ(game.puzzle().steps(), 1);
    EXPECT_FALSE(dynamic_cast<platform::Container&>(*game.clipOf({1, 5})).handCursor);
}

TEST_F(Picking, ALoadBetweenALandingAndItsEndDropsTheMove) {
    game.drag(solutionOf(1)[0]);
    while (game.puzzle().turning()) game.frames();
    game.key(Key::R);
    game.frames(300);
    EXPECT_EQ(game.audio.played.size(), 1U) << "only the music";
    EXPECT_EQ(game.storedProgress(), "1");
    EXPECT_TRUE(game.puzzle().acceptsMoves());
}

} // namespace
} // namespace vexlor::test
