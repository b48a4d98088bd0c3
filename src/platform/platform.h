#pragma once

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/pointer.h"
#include "platform/stage.h"

namespace platform {

/// What is known about the machine.
struct Device {
    Vec screen;                      ///< The size of the whole screen.
    std::vector<EventType> gestures; ///< Empty without a touch screen.
    std::string architecture;        ///< Of the processor: "ARM", "x86" or "other".
    std::filesystem::path storeHome; ///< Where stores have their folders.
};

/// The proportions that a program wants for its window on a screen of this size.
using WindowAspect = Vec (*)(Vec screen);

class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}

    /// Uniform in [0, 1).
    double operator()() { return std::ldexp(static_cast<double>(engine_()), -32); }

private:
    std::mt19937 engine_;
};

enum class TouchInput { Points, Gestures };

/// Everything that a program gets from outside. A front end, be it a window or a test, fills in the device,
/// feeds in the input and says when a frame is due.
struct Platform {
    Platform(Device device, Vec windowSize, Audio& audio, unsigned seed)
        : device(std::move(device)), audio(audio), random(seed), stage(windowSize) {}

    void runFrame(Time now) {
        clock.advanceTo(now);
        stage.frame();
        pointer.endFrame();
    }

    const Device device;
    Audio& audio;
    Random random;
    Clock clock;
    Stage stage;
    Pointer pointer{stage};

    // The program's wishes.
    int frameRate = 25;
    TouchInput touchInput = TouchInput::Points;
    bool exitRequested = false;
};

} // namespace platform
