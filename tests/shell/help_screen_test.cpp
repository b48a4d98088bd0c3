/*
 * Plays the help screen in a whole game and compares it, frame by frame, with the animation data
 * it is made from. The tests open it from a level, from the menu and from the start, and check
 * which animations run and that they stop once it is left. expectPlays moves the game on as it
 * goes, so it must begin while the first frame is showing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/game.h"

namespace vexlor::test {
namespace {

const platform::Container& sceneOf(Game& game) {
    // The scene must be on show, since the result of find is used unchecked; an object of another
    // type throws.
    return dynamic_cast<platform::Container&>(*game.find("scene"));
}

/// Expects the help screen, which is showing its first frame, to play these animations through, in order.
void expectPlays(Game& game, const std::vector<int>& animations) {
    for (const int number : animations) {
        const HelpData data = helpAnimation(number);
        // The game steps on after each frame, the last one too, so the next animation is expected
        // to start at once, with no frame between.
        for (std::size_t frame = 0; frame < data.H.size(); ++frame, game.frames()) {
            SCOPED_TRACE(testing::Message() << "animation " << number << ", frame " << frame);
            const Face* nearest = nullptr;
            for (const Element& element : data.H[frame]) {
                for (const Face& face : element) {
                    // The largest zp is nearest. On a tie the later face wins, as it would when
                    // drawn later.
                    if (face.shown() && (!nearest || face.centre.zp >= nearest->centre.zp)) nearest = &face;
                }
            }
            const platform::Shape* top = nullptr;
            for (const auto& child : sceneOf(game).children()) {
                // Later children lie on top, so the last match is the topmost face; the finger and
                // others are passed over.
                if (child->name().starts_with("helpname")) top = dynamic_cast<platform::Shape*>(child.get());
            }
            ASSERT_TRUE(top && nearest);
            ASSERT_EQ(top->drawing().marks()[0].path[0],
                      (Vec{nearest->corners[0].xp, nearest->corners[0].yp}));
            // E may be shorter than H; past its end no finger is expected.
            ASSERT_EQ(game.find("finger") != nullptr, frame < data.E.size() && data.E[frame]);
        }
    }
}

TEST(HelpScreen, RepeatsTheHelpOfALevelThatIsNotYetSolved) {
    // Pairs of a level and its animation: level 7 shows animation 4.
    for (const auto& [level, animation] : {std::pair{1, 1}, {2, 2}, {3, 3}, {7, 4}, {35, 6}}) {
        Game game;
        game.launchAt(level);
        game.key(Key::R);
        EXPECT_EQ(game.overlay(), "") << "a restart is quiet";
        game.key(Key::L);
        game.click("cube" + std::to_string(level));
        ASSERT_EQ(game.overlay(), "Help");
        expectPlays(game, {animation, animation});
    }
}

TEST(HelpScreen, CyclesTheMenuHelpAndGoesBackToTheMenu) {
    Game game;
    game.launchAt(35);
    game.click("MENU");
    game.click("HELP");
    // The menu's help runs through 2, 7 and 6, and the second 2 shows that it starts over.
    expectPlays(game, {2, 7, 6, 2});
    game.click("OK");
    EXPECT_EQ(game.overlay(), "Menu");
}

TEST(HelpScreen, StopsPlayingHoweverItIsLeft) {
    Game game({.arm = true});
    const std::function<void()> exits[] = {
        [&] { game.click("OK"); },    [&] { game.key(Key::Enter); }, [&] { game.key(Key::L); },
        [&] { game.key(Key::Menu); }, [&] { game.key(Key::Back); },
    };
    const auto expectStopped = [&](const std::function<void()>& leave) {
        ASSERT_EQ(game.overlay(), "Help");
        // Holding the scene keeps it alive after the help is left, so that its children can still
        // be looked at.
        const auto scene = game.find("scene")->shared_from_this();
        leave();
        const auto& shapes = dynamic_cast<platform::Container&>(*scene).children();
        // A copy of the list of pointers. A player that still ran would change the shapes during
        // the three frames, and the two lists would differ.
        const auto lastFrame = shapes;
        game.frames(3);
        EXPECT_NE(game.overlay(), "Help");
        EXPECT_EQ(shapes, lastFrame);
    };
    for (const auto& leave : exits) {
        game.launch();
        game.click("START");
        expectStopped(leave);
    }

    // A solve in the frame after the menu opened leaves the panel's timer running under the help.
    game.launchAt(1);
    game.drag(solutionOf(1)[0]);
    while (game.puzzle().turning()) game.frames();
    game.key(Key::Menu);
    game.click("HELP");
    // Here nothing is pressed: waiting 250 frames is enough for the panel's timer to replace the
    // help.
    expectStopped([&] { game.frames(250); });
    EXPECT_EQ(game.overlay(), "Complete");
}

} // namespace
} // namespace vexlor::test
