// Times the real game and the real painter. A frame has 40 ms; the aim is 15 ms at 1920x1080.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "support/game.h"
#include "support/picture.h"

namespace vexlor::test {
namespace {

using benchmark::State;

// The height stands for nine units of the aspect, so 1080 gives a factor of 120 and a screen of
// 1920 by 1080.
Machine screenOfHeight(std::int64_t height) {
    return {.screen = Vec{16, 9} * (static_cast<double>(height) / 9)};
}

// Presses the zoom keys until the zoom lies within 0.05 of `zoom`; the margin spares the steps
// from adding up exactly. It stops after 20 rounds, so a zoom out of reach cannot hang the
// benchmark.
void zoomTo(Game& game, std::int64_t zoom) {
    for (int step = 0; step < 20; ++step) {
        if (game.view().puzzleZoom() < static_cast<double>(zoom) - 0.05) game.key(Key::NumpadPlus);
        if (game.view().puzzleZoom() > static_cast<double>(zoom) + 0.05) game.key(Key::NumpadMinus);
    }
    game.frames();
}

/// Starts the level's first move afresh, off the clock, unless it is still running.
void keepTurning(State& state, Game& game, int level, std::int64_t zoom) {
    if (game.puzzle().turning()) return;
    state.PauseTiming();
    game.key(Key::R);
    // `solutionOf` gives the same drag whatever the zoom, so the drag is made at zoom 1 and the
    // wanted zoom is set only afterwards.
    zoomTo(game, 1);
    game.drag(solutionOf(level)[0]);
    zoomTo(game, zoom);
    state.ResumeTiming();
}

void viewDragFrame(State& state) {
    Game game(screenOfHeight(state.range(2)));
    game.launchAt(static_cast<int>(state.range(0)));
    zoomTo(game, state.range(1));
    Picture picture(game.platform().stage);

    const Vec size = game.platform().stage.size();
    // Pressed once and not released here, so all moves in the loop belong to one drag.
    game.press(size * 0.99);
    double angle = 0;
    while (state.KeepRunning()) {
        angle += 0.2;
        // The pointer circles the centre at a third of the stage height. At 0.2 radians a frame a
        // round takes about 31 frames, so it keeps moving from frame to frame.
        game.moveTo(size / 2 + Vec{std::cos(angle), std::sin(angle)} * (size.y / 3));
        game.frames();
        picture.repaint(game.platform().stage);
    }
}

void turnFrame(State& state) {
    const int level = static_cast<int>(state.range(0));
    Game game(screenOfHeight(state.range(2)));
    game.launchAt(level);
    Picture picture(game.platform().stage);
    while (state.KeepRunning()) {
        keepTurning(state, game, level, state.range(1));
        game.frames();
        picture.repaint(game.platform().stage);
    }
}

// Runs the same kind of turn as `turnFrame`, but without a `Picture`, so no repainting is in the
// time.
void turnLogic(State& state) {
    Game game;
    game.launchAt(45);
    while (state.KeepRunning()) {
        keepTurning(state, game, 45, 1);
        game.frames();
    }
}

void helpFrame(State& state) {
    Game game(screenOfHeight(1080));
    game.launchAt(static_cast<int>(state.range(0)));
    game.click("MENU");
    game.click("HELP");
    Picture picture(game.platform().stage);
    while (state.KeepRunning()) {
        game.frames();
        picture.repaint(game.platform().stage);
    }
}

void levelLoad(State& state) {
    Game game;
    game.launchAt(45);
    while (state.KeepRunning()) {
        game.key(Key::R);
        game.frames();
    }
}

void levelSelectPage(State& state) {
    Game game;
    game.launchAt(42);
    while (state.KeepRunning()) game.key(Key::L);
}

void helpConstruction(State& state) {
    while (state.KeepRunning()) benchmark::DoNotOptimize(helpAnimation(static_cast<int>(state.range(0))));
}

// The lists stand in the order in which the frame benchmarks read `state.range(0)`, `range(1)` and
// `range(2)`. They multiply to 3 * 2 * 2 = 12 runs of each.
void heavyScenes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"level", "zoom", "height"})->ArgsProduct({{33, 44, 45}, {1, 3}, {1080, 2160}});
}

BENCHMARK(viewDragFrame)->Apply(heavyScenes)->Unit(benchmark::kMillisecond);
BENCHMARK(turnFrame)->Apply(heavyScenes)->Unit(benchmark::kMillisecond);
BENCHMARK(helpFrame)->ArgName("level")->Arg(7)->Arg(45)->Unit(benchmark::kMillisecond);
BENCHMARK(turnLogic)->Unit(benchmark::kMillisecond);
BENCHMARK(levelLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(levelSelectPage)->Unit(benchmark::kMillisecond);
BENCHMARK(helpConstruction)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexlor::test
