#pragma once

#include <chrono>
#include <functional>

#include "platform/signal.h"

namespace platform {

using Time = std::chrono::milliseconds;

/// The time as the main loop last told it, so that tests can tell it too.
class Clock {
public:
    Time now() const { return now_; }
    void advanceTo(Time now) {
        now_ = now;
        advanced();
    }

    Signal<> advanced;

private:
    Time now_{};
};

/// Runs an action once, a fixed delay after it was started. It must last as long as the clock advances.
class Timer {
public:
    Timer(Clock& clock, Time delay);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Replaces any action that is still waiting.
    void start(std::function<void()> action);
    void stop() { action_ = nullptr; }

private:
    const Clock& clock_;
    Time delay_;
    Time due_{};
    std::function<void()> action_;
};

/// When the frame after the one that was `due` is due. Frames keep to their grid, so they do not drift; those
/// missed in a stall are dropped rather than caught up on.
constexpr Time nextFrame(Time due, Time now, Time period) {
    return due + ((now - due) / period + 1) * period;
}

} // namespace platform
