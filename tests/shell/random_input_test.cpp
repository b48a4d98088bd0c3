// Throws seeded random input at the real game. For a long run: VEXLOR_RANDOM_EVENTS=250000 scripts/test -R
// Random

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/game.h"
#include "support/picture.h"

namespace vexlor::test {
namespace {

using platform::Container;

// The test's parameter seeds the random numbers and picks the machine. Everything draws from the
// one generator, so a seed repeats its run, and one more or one fewer draw anywhere changes all
// that follows. Each event is a single call of randomEvent, after which the figure on show and the
// stored progress are checked.
class RandomInput : public testing::TestWithParam<int> {
protected:
    static Machine machine() {
        constexpr std::array<Vec, 3> kScreens{{{800, 450}, {640, 480}, {360, 640}}};
        // Four seeds cover the three screens and all four settings of the two switches: seed 1 has
        // 640 by 480 with only the first on, seed 3 has 800 by 450 with both.
        return {kScreens[GetParam() % 3], GetParam() % 2 == 1, GetParam() >= 2};
    }

    // Gives 0 to limit - 1, as random() stays below 1. A limit of 0 also gives 0, so a list must
    // not be empty when this picks its index.
    int below(std::size_t limit) { return static_cast<int>(random() * static_cast<double>(limit)); }

    /// Anywhere in the window or just outside it.
    Vec anywhere() {
        const Vec size = game.platform().stage.size();
        // Runs from -5% to 105% of each side: -40 to 840 on a width of 800.
        return {(random() * 1.1 - 0.05) * size.x, (random() * 1.1 - 0.05) * size.y};
    }

    /// The middle of some object: blind aim would hardly ever find a button or a face.
    Vec somewhereThatMatters() {
        // The last child of the root lies on top. A panel takes its place if there is one, and
        // with no overlay seven tries in eight aim at the puzzle.
        const platform::DisplayObject* object = game.platform().stage.root().children().back().get();
        if (const auto* panel = game.find("panel")) object = panel;
        if (game.overlay().empty() && below(8) > 0) object = game.find("puzzle");
        const auto& children = dynamic_cast<const Container&>(*object).children();
        const Rect box = children[below(children.size())]->bounds();
        // The bounds are in the parent's coordinates and the pointer needs those of the stage. An
        // empty box has no middle to aim at.
        return box.empty() ? anywhere() : object->toStage(box.centre());
    }

    void randomKey() {
        // A key listed more often is pressed more often: Enter has 3 chances in 17.
        constexpr std::array kKeys{Key::Enter, Key::Enter,      Key::Enter, Key::Ctrl, Key::Left,
                                   Key::Up,    Key::Right,      Key::Down,  Key::L,    Key::P,
                                   Key::R,     Key::NumpadPlus, Key::Back,  Key::Menu, Key::Other,
                                   Key::Left,  Key::NumpadMinus};
        // Never Ctrl with Shift: the developer commands are allowed to destroy progress.
        game.pointer().modifiers = {.ctrl = below(6) == 0, .alt = below(6) == 0};
        // One in four is a key-up, whether or not that key was down.
        auto& stage = game.platform().stage;
        (below(4) > 0 ? stage.keyDown : stage.keyUp)({kKeys[below(kKeys.size())], game.pointer().modifiers});
    }

    void randomFinger() {
        const int id = below(3);
        const platform::Time time(below(600));
        // The set mirrors which fingers are down, so that none goes down twice or moves while
        // lifted. Once a finger is down, half the draws move it and the other half lift all of
        // them.
        if (!fingers.contains(id)) {
            fingers.insert(id);
            game.touch().down(id, anywhere(), time);
        } else if (below(2) == 0) {
            game.touch().move(id, anywhere());
        } else {
            for (const int lifted : std::exchange(fingers, {})) game.touch().up(lifted, anywhere(), time);
        }
    }

    void randomEvent() {
        platform::Pointer& pointer = game.pointer();
        // Each limit below is the end of a range out of 200, so a case's chance is the gap to the
        // limit before it: 60 in 200 for a frame, 30 for a press on an object, 1 for a new size.
        const int choice = below(200);
        if (choice < 60) return frame();
        if (choice < 90) return pointer.move(somewhereThatMatters()), pointer.press();
        if (choice < 130) return pointer.move(pointer.position() + Vec{random() - 0.5, random() - 0.5} * 150);
        if (choice < 160) return pointer.release();
        if (choice < 170) return pointer.move(anywhere());
        if (choice < 180) return randomKey();
        if (choice < 194) return machine().touch ? randomFinger() : pointer.press();
        if (choice < 196) return pointer.leave();
        if (choice < 198) return game.wait(std::chrono::seconds(10));
        // Sides run from 0 to 777 in steps of 111, so a window without any area comes up too.
        if (choice < 199) return game.platform().stage.resize(Vec{1.0 * below(8), 1.0 * below(8)} * 111);
        // The picture is thrown away; painting has only to get through whatever state the game is
        // in.
        Picture(game.platform().stage);
    }

    void frame() {
        game.frames();
        // Counts frames in a row with a turn under way and starts again at the first one at rest,
        // so a turn that never ends is noticed.
        framesTurning = game.puzzle().turning() ? framesTurning + 1 : 0;
    }

    /// Goes to a level. Where that is quick, and now and then elsewhere, it plays on into the solving move.
    void visit(int level, bool fresh) {
        if (fresh) game.launch();
        // The set and the touch input must be emptied together or they would disagree about which
        // fingers are down. The screen gets its size back because the clicks below need their
        // buttons within reach.
        fingers.clear();
        game.touch().reset();
        game.pointer().leave();
        game.platform().stage.resize(machine().screen);
        game.settle();
        framesTurning = 0;
        // Many presses one way and then a fixed number back, so that earlier random presses of
        // these keys do not carry over.
        for (int press = 0; press < 30; ++press) game.key(Key::NumpadMinus);
        for (int press = 0; press < 6; ++press) game.key(Key::NumpadPlus);

        // Goes first to the page with the last level and then back, so paging in one direction is
        // sure to meet the tile.
        game.key(Key::L);
        while (!game.find("tile45")) game.click(">");
        while (!game.find("tile" + std::to_string(level))) game.click("<");
        game.click("tile" + std::to_string(level));
        game.key(Key::Enter);

        const std::vector<Drag> solution = solutionOf(level);
        // A solution of more than six drags is played in only one visit out of six; otherwise the
        // level is left as it was opened.
        if (solution.size() > 6 && below(6) > 0) return;
        for (const Drag& drag : solution) {
            // Each drag waits for the turn before it. Nothing waits after the last, so the random
            // events begin during the solving turn.
            game.settle();
            game.drag(drag);
        }
    }

    void checkFigure() {
        const Figure& figure = game.puzzle().figure();
        // A multiset, so that a face drawn twice fails as surely as one left out.
        std::multiset<std::string> shown;
        for (int e = 0; e < std::ssize(figure); ++e) {
            for (int f = 0; f < std::ssize(figure[e]); ++f) {
                if (figure[e][f].shown())
                    shown.insert("elem_" + std::to_string(e) + "_oldal_" + std::to_string(f));
                // During a turn the corners are off the grid, and the anchor is what the others
                // are measured from.
                if (e == kAnchor || game.puzzle().turning()) continue;
                const Point offset = figure[e][f].corners[0] - figure[kAnchor][0].corners[0];
                // Exact on purpose: offsets have to be whole multiples of the edge, so rounding
                // errors that build up over many turns show here. Negative offsets work too, as -0
                // equals 0.
                for (const Axis axis : kAxes) ASSERT_EQ(std::fmod(offset[axis], kCubeEdge), 0);
            }
        }
        std::multiset<std::string> clips;
        for (const auto& clip : dynamic_cast<Container&>(*game.board().child("puzzle")).children()) {
            clips.insert(clip->name());
        }
        ASSERT_EQ(clips, shown);
    }

    void checkProgress(bool onLevelSelect) {
        const Progress now(game.storedProgress());
        // The developers' hidden presses have been hit upon.
        if (onLevelSelect &&
            (!std::filesystem::exists(game.storeFolder()) || now.digits() == Progress::unlocked().digits())) {
            // Puts the best progress back, so that later events are still compared with it.
            return game.storeProgress(best.digits());
        }
        ASSERT_EQ(now.count(), 45);
        for (int level = 1; level <= 45; ++level) {
            // From event to event steps may only fall and ratings only rise. Since best is
            // replaced each time, 12, 9 and then 10 steps would fail at the 10.
            ASSERT_LE(now.result(level).value().steps, best.result(level).value().steps);
            ASSERT_GE(now.result(level).value().rating, best.result(level).value().rating);
        }
        best = now;
    }

    // The game is built before the generator, so machine() may use the parameter but no random
    // numbers.
    Game game{machine()};
    platform::Random random{static_cast<unsigned>(GetParam())};
    std::set<int> fingers;
    Progress best;
    int framesTurning = 0;
};

TEST_P(RandomInput, BreaksNothing) {
    constexpr int kEventsPerVisit = 400;
    const char* const wanted = std::getenv("VEXLOR_RANDOM_EVENTS");
    // Without the variable there are 4800 events, which make 12 visits.
    const int events = wanted ? std::stoi(wanted) : 12 * kEventsPerVisit;

    // Each level begins with a poor result, so that any of them can be opened and a solution has
    // something to improve.
    for (int level = 1; level <= 45; ++level)
        best.record(level, {1, 3 * stepLimits(Level(level).K.value()).tight});
    game.storeProgress(best.digits());
    // An ASSERT in a helper leaves only that helper, so the loop has to look for failures itself.
    for (int event = 0; event < events && !HasFailure(); ++event) {
        SCOPED_TRACE(testing::Message() << "event " << event);
        if (const int visits = event / kEventsPerVisit; event % kEventsPerVisit == 0) {
            // Seed 0 visits levels 1, 5, 9 and so on up to 45. In 12 visits each, the four seeds
            // together reach every level.
            visit((visits * 4 + GetParam()) % 45 + 1, visits % 100 == 0);
        }
        // Read before the event, since the event itself may close the level select.
        const bool onLevelSelect = game.overlay() == "Levels";
        randomEvent();
        ASSERT_LE(framesTurning, 81) << "longer than a full turn and back";
        ASSERT_LE(game.platform().stage.root().children().size(), 2U);
        checkFigure();
        checkProgress(onLevelSelect);
    }
}

// Seeds 0 to 3; each test's name ends in its seed, so a single one can be run again.
INSTANTIATE_TEST_SUITE_P(Seed, RandomInput, testing::Range(0, 4), testing::PrintToStringParamName());

} // namespace
} // namespace vexlor::test
