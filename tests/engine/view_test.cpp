/*
 * Drives a whole game through keys, pointer and touch, and checks how the view turns and zooms and
 * what gets painted. Input is given first and takes effect when frames are run, so each check
 * follows a call to frames(). Turns are compared with a view computed separately from the initial
 * one, and zooms with the zoom value or the width of the drawn picture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/game.h"
#include "support/picture.h"

namespace vexlor::test {
namespace {

constexpr Vec kBackground{600, 300};

/// Whether the view is the initial one, turned by `turn`.
testing::AssertionResult turnedBy(const Game& game, const Angles& turn) {
    ViewOrientation wanted;
    wanted.MintaPontokforgatasa(Rotation(kInitialView));
    wanted.MintaPontokforgatasa(Rotation(turn));
    // The wanted view goes through the same accumulation as the game's. The sample point has three
    // unlike coordinates, so a turn about any one axis moves it.
    const Point miss = szamitasokElvegzese({1, 2, 3}, game.view().orientation()).turned() -
                       szamitasokElvegzese({1, 2, 3}, wanted.forgasSzamoloMintaPontokAlapjan()).turned();
    if (std::hypot(miss.xp, miss.yp, miss.zp) < 1e-6) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the view is another";
}

double widthOf(Game& game, const char* name) {
    return game.find(name)->bounds().size().x;
}

TEST(View, ArrowKeysTurnItOneStepAFrameAndPResetsIt) {
    const struct {
        Key key;
        bool ctrl;
        Angles turn;
    } cases[] = {{Key::Left, false, {0, 0.16, 0}}, {Key::Right, false, {0, -0.16, 0}},
                 {Key::Up, false, {-0.16, 0, 0}},  {Key::Down, false, {0.16, 0, 0}},
                 {Key::Left, true, {0, 0, -0.16}}, {Key::Right, true, {0, 0, 0.16}},
                 {Key::Up, true, {0, 0, -0.16}},   {Key::Down, true, {0, 0, 0.16}}};
    Game game;
    game.launchAt(1);
    for (const auto& [key, ctrl, turn] : cases) {
        // Both presses fall within one frame, which must turn the view by a single step.
        game.key(key, {ctrl});
        game.key(key, {ctrl});
        game.frames();
        EXPECT_TRUE(turnedBy(game, turn)) << static_cast<int>(key) << ' ' << ctrl;
        // Back to the initial view, because each case is measured from there.
        game.key(Key::P);
        game.frames();
    }
}

TEST(View, FollowsADragInCanvasUnitsUntilThePointerLeaves) {
    Game game({.screen = {1600, 900}});
    game.launchAt(1);
    game.press(kBackground * 2);
    // The screen is twice the size of the canvas, so this is 50 by 20 canvas units. At 0.01 a
    // unit, the move across turns by -0.5 about y and the move down by 0.2 about x.
    game.moveTo(kBackground * 2 + Vec{100, 40});
    game.frames(2);
    game.pointer().leave();
    // The pointer has left, so this move must add nothing to the turn.
    game.moveTo(kBackground);
    game.frames();
    EXPECT_TRUE(turnedBy(game, {0.2, -0.5, 0}));

    game.click("RPV");
    game.platform().stage.keyDown({Key::Ctrl, {.ctrl = true}});
    game.press(kBackground * 2);
    // With Ctrl held, both directions add up about z: (50 + 50) * 0.01 = 1.
    game.moveTo(kBackground * 2 + Vec{100, 100});
    game.frames();
    EXPECT_TRUE(turnedBy(game, {0, 0, 1}));
}

TEST(View, ZoomKeysScaleOnePictureEachAndTheLastStepRedrawsNothing) {
    Game game;
    game.launchAt(1);
    const double puzzle = widthOf(game, "puzzle");
    const double target = widthOf(game, "target");
    for (int press = 0; press < 20; ++press) {
        game.key(Key::NumpadPlus);
        game.frames();
    }
    // The outlines keep their width.
    EXPECT_EQ(game.view().puzzleZoom(), 3);
    // Twenty steps of 0.1 lead from 1 to 3, but the picture still has the size of 2.9, as the last
    // step was not redrawn. The outline adds 4 to the width at any zoom, so it is taken off first.
    EXPECT_NEAR(widthOf(game, "puzzle") - 4, (puzzle - 4) * 2.9, 1e-6);

    game.key(Key::NumpadMinus, {.ctrl = true});
    // This gets the puzzle drawn again, now at the full zoom of 3. The minus key with Ctrl has
    // shrunk the target alone.
    game.key(Key::R);
    game.frames();
    EXPECT_NEAR(widthOf(game, "puzzle") - 4, (puzzle - 4) * 3, 1e-6);
    EXPECT_NEAR(widthOf(game, "target") - 2, (target - 2) * 0.9, 1e-6);
}

TEST(View, TheZoomBarZoomsWithoutTurningUntilItIsLeft) {
    Game game;
    game.launchAt(1);
    game.press({30, 300});
    // 50 units upwards add 0.5 to the zoom.
    game.moveTo({35, 250});
    game.frames();
    // This is off the bar: it must neither zoom further nor begin to turn the view.
    game.moveTo({200, 100});
    game.frames();
    EXPECT_DOUBLE_EQ(game.view().puzzleZoom(), 1.5);
    EXPECT_TRUE(turnedBy(game, {}));
}

TEST(View, TwoFingersPinchByATenthAtMostAndTwist) {
    Game game({.touch = true});
    game.launchAt(1);
    EXPECT_FALSE(game.shows("ZOOM"));

    // The first finger lands on a face; the pinch must not roll it.
    const Vec first = game.aimAt({{1, 0}, 0}).from;
    game.press(first);
    game.touch().down(1, first + Vec{100, 0}, {});
    game.touch().move(1, first + Vec{105, 0});
    game.frames();
    EXPECT_DOUBLE_EQ(game.view().puzzleZoom(), 1.05);
    // The fingers go from 105 to 200 apart, which would nearly double the picture, but the zoom
    // rises by no more than 0.1, from 1.05 to 1.15.
    game.moveTo(first - Vec{95, 0});
    game.frames();
    EXPECT_DOUBLE_EQ(game.view().puzzleZoom(), 1.15);
    EXPECT_EQ(game.puzzle().steps(), 0);

    game.key(Key::P);
    game.frames();
    // The fingers are 200 apart, so this shift down tilts the line between them by 2 degrees,
    // which turns the view by 0.5.
    game.touch().move(1, first + Vec{105, 200 * std::tan(2 * platform::kRadiansPerDegree)});
    game.frames();
    EXPECT_TRUE(turnedBy(game, {0, 0, 0.5}));
}

TEST(Drawing, PaintsNearFacesOverFarOnesAndNothingWhileIdle) {
    Game game;
    game.launchAt(1);
    const auto& clips = dynamic_cast<platform::Container&>(*game.find("puzzle")).children();
    // Two cubes have 12 faces, less the two that touch. The last child is painted last and so lies
    // on top.
    EXPECT_EQ(clips.size(), 10U) << "the two faces that touch are hidden";
    EXPECT_EQ(clips.back()->name(), "elem_1_oldal_3");

    // The middle of the yellow face's mark lies a quarter of the way in from its edge.
    const Face yellow = flatten(game.puzzle().figure()[0][2], game.view().orientation(), 3);
    const Point mark =
        (yellow.corners[0] + yellow.corners[1]) * 0.375 + (yellow.corners[2] + yellow.corners[3]) * 0.125;
    const Point edge = (yellow.corners[2] + yellow.corners[3]) * 0.5;
    const Picture picture(game.platform().stage);
    // The puzzle is drawn about the point (400, 225) of the canvas.
    EXPECT_EQ(picture.at(static_cast<int>(400 + mark.xp), static_cast<int>(225 + mark.yp)), colour::kYellow);
    EXPECT_EQ(picture.at(static_cast<int>(400 + edge.xp), static_cast<int>(225 + edge.yp)), colour::kRed);

    // Clears the changes made so far, so that the check below sees just those of the 50 idle
    // frames.
    game.platform().stage.root().takeChange();
    game.frames(50);
    EXPECT_FALSE(game.platform().stage.root().takeChange());
}

} // namespace
} // namespace vexlor::test
