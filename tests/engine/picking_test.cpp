/*
 * Plays the game through pointer and key events and checks when a press on a face turns into a
 * move. A press arms the face; leaving it with the button down tries to roll its element in the
 * direction of leaving. The tests then look at the step count, the sounds played and the figure,
 * and many first let frames pass so that the game can react.
 */
#include <gtest/gtest.h>

#include <functional>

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
constexpr Vec kOutsideTheWindow{-50, 180};

class Picking : public testing::Test {
protected:
    // The setting is stored before the launch, so that it is already there when the game starts.
    Picking() {
        game.store().write("Mute", "0");
        game.launchAt(1);
    }

    int errorSounds() const { return game.audio.count(assets::Vexlor_ZeneHiba); }

    /// Where the middle of an element's first cube is drawn.
    double screenX(int element) const {
        const auto x = [&](int slot) {
            return flatten(game.puzzle().figure()[element][slot], game.view().orientation(),
                           game.puzzle().level().N)
                .centre.xp;
        };
        // Halfway between two face centres is the cube's middle only if slots 0 and 5 are opposite
        // faces.
        return (x(0) + x(5)) / 2;
    }

    Game game;
};

TEST_F(Picking, ARefusedMoveSoundsOnceUnlessThePointerStaysOnTheElement) {
    game.press(kOnFront);
    // From one face to another of the same element, so the refusal stays silent.
    game.moveTo(kOnSide);
    EXPECT_EQ(errorSounds(), 0);
    game.release();

    game.press(kOnFront);
    game.moveTo(kLeftOfFront);
    // Moving on over empty stage must not sound the refusal a second time.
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
    // Fewer or more elements would mean that the join did not take place, and the next check would
    // prove nothing.
    ASSERT_EQ(game.puzzle().figure().size(), 2U);
    EXPECT_FALSE(game.find("puzzle")->bounds().empty());
}

TEST_F(Picking, APressThatHasEndedRollsNothing) {
    const std::function<void()> endings[] = {
        [&] { game.release(); },
        [&] { game.pointer().leave(); },
        [&] { game.moveTo(kLeftOfFront), game.moveTo(kOnAnchor); },
        [&] { game.moveTo(kOutsideTheWindow), game.release(); },
        [&] { game.key(Key::L), game.frames(), game.key(Key::Enter); },
    };
    // The moves after the ending finish by leaving the top face to the right, which rolls the
    // element if a press is still armed.
    for (const auto& ending : endings) {
        game.press(kOnFront);
        ending();
        game.moveTo(kLeftOfFront);
        game.moveTo(kOnTop);
        game.moveTo(kRightOfTop);
        ASSERT_EQ(game.puzzle().steps(), 0) << "ending " << &ending - endings;
        // Some endings leave the button down, so it is let go before the next round.
        game.release();
    }
}

TEST_F(Picking, AnOverlayThatOpensOverAHeldFaceRollsNothing) {
    game.press(kOnTop);
    game.key(Key::L);
    game.frames();
    // The overlay covers the face without any movement of the pointer, which must not pass for a
    // drag off it.
    EXPECT_EQ(game.puzzle().steps(), 0);
}

TEST_F(Picking, AFaceThatSlidesFromUnderARestingPointerLetsGoInSilence) {
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::NumpadMinus}) {
        for (const Vec held : {kOnTop, kOnFront, kOnSide}) {
            SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(key) << " at x " << held.x);
            game.launchAt(1);
            const platform::Container* const face = game.platform().stage.hit(held);
            game.press(held - Vec{5, 0}); // A drag that has come to rest counts for nothing...
            game.moveTo(held);
            game.frames(2);
            // Turns or zooms the view until something else lies under the pointer; 40 key presses
            // are the limit, so a view that stops changing fails the test instead of hanging it.
            for (int press = 0; game.platform().stage.hit(game.pointer().position()) == face; ++press) {
                ASSERT_LT(press, 40);
                // The pointer shifts by 0 and 0.1 in turn, far too little to carry it off the face
                // by itself.
                game.moveTo(held + Vec{press % 2 * 0.1, 0}); // ...and neither does a tremor.
                game.key(key);
                game.frames();
            }

            // The button is still down, but holds nothing.
            game.key(Key::P);
            game.frames();
            // Crosses the same face again and leaves it, which would roll or sound an error if the
            // press still held it.
            game.moveTo(game.middleOf(face->name()));
            game.moveTo(kRightOfTop);
            EXPECT_EQ(game.puzzle().steps(), 0);
            EXPECT_EQ(errorSounds(), 0);
        }
    }
}

// Whether the pointer steps over the edge, the edge comes to meet it, or the face overtakes it.
TEST_F(Picking, ADragRollsItsOwnWayWhileTheViewIsTurning) {
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) {
        for (const bool ctrl : {false, true}) {
            for (const double speed : {4, 8, 16, 60}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(key) << ' ' << ctrl << ' ' << speed);
                // The loop below runs while the step count is 0, so the steps of the round before
                // must be gone.
                game.key(Key::R);
                game.frames();
                game.press(kOnTop);
                for (int frame = 0; game.puzzle().steps() == 0; ++frame) {
                    ASSERT_LT(frame, 20);
                    // The pointer moves first, then the key turns the view, and the frame sees
                    // both. At speed 4 the drag has up to 80 units to leave the face, at 60 a
                    // single frame may do.
                    game.moveTo(game.pointer().position() + Vec{speed, 0});
                    game.key(key, {ctrl});
                    game.frames();
                }
                game.release();
                game.settle();
                // Compared on the screen, because the view has turned since the press and the
                // figure's own axes no longer tell what right means.
                EXPECT_GT(screenX(1), screenX(kAnchor)) << "it did not roll to the right";
            }
        }
    }
}

TEST_F(Picking, NothingMovesDuringATurnOrAfterTheSolve) {
    const auto rollRight = [&] {
        game.press(kOnTop);
        game.moveTo(kRightOfTop);
        game.release();
    };
    rollRight();
    // Comes while the first roll is still turning, as do the two keys and the click after it.
    rollRight();
    game.key(Key::R);
    game.key(Key::L);
    game.click("MENU");
    EXPECT_EQ(game.overlay(), "");

    game.settle();
    game.frames(20);
    ASSERT_TRUE(game.puzzle().solved());
    game.dragAcross({{1, 5}, 3});
    // A single step shows that the second roll was ignored, that R did not restart the level,
    // which would give 0, and that the drag after the solve did nothing.
    EXPECT_EQ(game.puzzle().steps(), 1);
    EXPECT_FALSE(dynamic_cast<platform::Container&>(*game.clipOf({1, 5})).handCursor);
}

TEST_F(Picking, ALoadBetweenALandingAndItsEndDropsTheMove) {
    game.drag(solutionOf(1)[0]);
    while (game.puzzle().turning()) game.frames();
    // The loop above stops as soon as the turn is over, before the end of the move has been
    // handled. Restarting in that gap must discard the solve along with the move.
    game.key(Key::R);
    // Long enough for a late sound, a saved solve or a blocked figure to show up in the checks
    // below.
    game.frames(300);
    EXPECT_EQ(game.audio.played.size(), 1U) << "only the music";
    EXPECT_EQ(game.storedProgress(), "1");
    EXPECT_TRUE(game.puzzle().acceptsMoves());
}

} // namespace
} // namespace vexlor::test
