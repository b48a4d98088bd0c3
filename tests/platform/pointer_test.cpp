/*
 * Moves and presses a Pointer over a board with two buttons and compares what was logged with an
 * expected line. Each entry reads type:name in the order of delivery, and take() hands over only
 * what came since the last take, so a test can check step by step. The buttons overlap nowhere,
 * and the rest of the board belongs to neither.
 */
#include "platform/pointer.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/event_log.h"

namespace platform {
namespace {

using enum EventType;

Drawing box(Vec min, Vec max) {
    return Drawing().fill(outline({min, max}), kInvisible);
}

/// A board that holds two buttons, a and b.
class PointerTest : public testing::Test {
protected:
    static constexpr Vec kOnA{15, 15};
    static constexpr Vec kOnB{85, 85};
    static constexpr Vec kOnBoard{50, 50};

    void watch(std::initializer_list<EventType> types) {
        for (Container* container : {board.get(), a, b}) log.watch(*container, types);
    }

    // The order matters: the pointer is built on the stage, and the buttons are made in the board.
    // a and b are plain pointers that keep nothing alive, so they are of no use once the board has
    // dropped its children.
    Stage stage{{200, 200}};
    Pointer pointer{stage};
    std::shared_ptr<Container> board = stage.root().make<Container>("board", box({0, 0}, {100, 100}));
    Container* a = board->make<Container>("a", box({10, 10}, {20, 20})).get();
    Container* b = board->make<Container>("b", box({80, 80}, {90, 90})).get();
    vexlor::test::EventLog log;
};

TEST_F(PointerTest, HitsWhatIsDrawnNotItsBox) {
    const Path triangle{{0, 0}, {20, 0}, {0, 20}, {0, 0}};
    a->draw(Drawing().shape(triangle, kInvisible, {4, {}}));
    a->setPosition({50, 10});
    a->setScale({2, 1});
    // A local point (x, y) now lands at (50 - y, 10 + 2x). So (45, 30) is (10, 5), inside the
    // triangle, and (51.5, 30) is (10, -1.5), within the stroke's half width of 2.
    a->setRotation(90);
    b->make<Shape>("", box({0, 90}, {10, 100}));

    EXPECT_EQ(stage.hit({45, 30}), a);
    EXPECT_EQ(stage.hit({51.5, 30}), a) << "on the stroke";
    EXPECT_EQ(stage.hit({53, 30}), board.get());
    EXPECT_EQ(stage.hit({33, 45}), board.get()) << "in the box, but not in the triangle";
    EXPECT_EQ(stage.hit({5, 95}), b) << "a shape passes to its container";
    EXPECT_EQ(stage.hit({150, 150}), nullptr);
}

TEST_F(PointerTest, OutComesBeforeOverAndRollsDoNotBubble) {
    watch({Over, Out, RollOver, RollOut, Move});
    pointer.move(kOnA);
    EXPECT_EQ(log.take(), "rollover:board rollover:a over:a over:board move:a move:board");

    Vec leftAt;
    a->on(Out, [&](const Event& event) { leftAt = event.position; });
    pointer.press();
    pointer.move(kOnB);
    // The board gets no rollout, since the pointer is still within it; its out and over are those
    // of a and b bubbling up.
    EXPECT_EQ(log.take(), "out:a out:board rollout:a rollover:b over:b over:board move:b move:board");
    EXPECT_EQ(leftAt, kOnB);
    EXPECT_EQ(log.last.target, b);
}

TEST_F(PointerTest, ClicksOnlyWhatWasPressed) {
    watch({Press, Release, Click});
    pointer.move(kOnA);
    pointer.press();
    pointer.release();
    EXPECT_EQ(log.take(), "press:a press:board release:a release:board click:a click:board");

    pointer.press();
    pointer.move(kOnB);
    pointer.release();
    EXPECT_EQ(log.take(), "press:a press:board release:b release:board");
}

TEST_F(PointerTest, LeavingEndsThePressBeforeAnythingIsLeft) {
    pointer.move(kOnA);
    pointer.press();
    // Watching starts after the press, so the log holds only what leave() causes. The release goes
    // to the root and shows as a bare "release:", which is why no click follows.
    watch({Release, Click, RollOut});
    log.watch(stage.root(), {Release});
    pointer.leave();
    EXPECT_EQ(log.take(), "release: rollout:a rollout:board");

    pointer.move(kOnA);
    pointer.release();
    EXPECT_EQ(log.take(), "");
}

TEST_F(PointerTest, AHandlerMayReplaceItsOwnTarget) {
    a->on(Press, [this](const Event&) {
        a->off(Press);
        board->removeChildren();
        log.watch(*board->make<Container>("c", box({0, 0}, {30, 30})), {RollOver, Release, Click});
    });
    pointer.move(kOnA);
    watch({Press, Out, RollOut});
    pointer.press();
    pointer.release();
    // The press under way still reaches a and the board. After that a is gone and gets neither out
    // nor rollout, and c gets no click because the press was not on it.
    EXPECT_EQ(log.take(), "press:a press:board rollover:c release:c");
}

TEST_F(PointerTest, NoticesWhatMovesUnderIt) {
    b->handCursor = true;
    pointer.move(kOnBoard);
    EXPECT_FALSE(pointer.overHandCursor());
    // This shifts b by (-35, -35), so its box runs from 45 to 55 and lies under the resting
    // pointer. Without a move, only refresh() can notice.
    b->setPosition(kOnBoard - kOnB);
    pointer.refresh();
    EXPECT_TRUE(pointer.overHandCursor());
}

} // namespace
} // namespace platform
