#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/touch.h"
#include "shell/vexlor.h"
#include "support/recording_audio.h"
#include "support/scratch_folder.h"
#include "support/solutions.h"

namespace vexlor::test {

using platform::Key;
using platform::Modifiers;

struct Machine {
    Vec screen{800, 450}; ///< The window fills it, so by default a pixel is a canvas unit.
    bool touch = false;
    bool arm = false;
};

/// The real game without a window, and a player who has only a pointer, keys and eyes.
/// Whatever the player looks for and cannot find is an exception.
class Game {
public:
    /// Nothing runs until `launch`, so that the stores can be prepared.
    explicit Game(const Machine& machine = {}) : machine_(machine) {}

    /// Starts the program, or ends it and starts it again.
    void launch();
    /// Launches with the levels before this one solved, and goes to its play screen.
    void launchAt(int level);

    platform::Platform& platform() { return run_->platform; }
    platform::Pointer& pointer() { return platform().pointer; }
    platform::Touch& touch() { return run_->touch; }
    const Puzzle& puzzle() const { return run_->vexlor.puzzle(); }
    const View& view() const { return run_->vexlor.view(); }

    // What is stored.
    std::filesystem::path storeFolder() const { return home_.path() / "vexlor_szintek_new"; }
    platform::Store store() const { return {home_.path(), "vexlor_szintek_new"}; }
    platform::Store legacyStore() const { return {home_.path(), "vexlor_szintek"}; }
    void storeProgress(const ProgressDigits& digits) const;
    ProgressDigits storedProgress() const;

    // What is on the screen.
    platform::Container& board();
    /// The name of the open overlay; empty if there is none.
    std::string overlay();
    /// The topmost object of this name, or null.
    platform::DisplayObject* find(std::string_view name);
    /// The topmost text that reads like this, or null.
    platform::TextField* findText(std::string_view text);
    bool shows(std::string_view text) { return findText(text) != nullptr; }
    /// The middle of a text, or else of a named object, on the stage.
    Vec middleOf(std::string_view textOrName);
    platform::DisplayObject* clipOf(FaceId face);

    // What the player does. The pointer is the mouse or one finger, as the machine has it.
    void frames(int count = 1);
    void wait(platform::Time time) { now_ += time; }
    void key(Key key, Modifiers modifiers = {});
    void press(Vec position);
    void moveTo(Vec position);
    void release();
    void click(Vec position);
    void click(std::string_view textOrName) { click(middleOf(textOrName)); }

    struct Stroke {
        Vec from;
        Vec to;
    };
    /// Turns the view until the face of this edge is on top, and returns a stroke out of it across the edge.
    Stroke aimAt(const EdgeId& edge);
    /// Makes that stroke. No frame runs after it.
    void dragAcross(const EdgeId& edge);
    void drag(const Drag& drag) { dragAcross(findEdge(puzzle().figure(), drag).value()); }
    /// Runs frames until the move in progress has had its end.
    void settle();
    void solve(int level);
    /// Waits for the tick mark and clicks it.
    void openPanel();

    RecordingAudio audio;

private:
    struct Run {
        Run(const platform::Device& device, platform::Audio& audio)
            : platform(device, device.screen, audio, 1) {}

        platform::Platform platform;
        platform::Touch touch{platform};
        Vexlor vexlor{platform};
    };

    std::optional<Stroke> strokeAcross(const EdgeId& edge);

    Machine machine_;
    ScratchFolder home_;
    std::unique_ptr<Run> run_;
    platform::Time now_{};
    platform::Random random_{7};
};

} // namespace vexlor::test
