#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace platform {

/// Makes sense of the fingers on a touch screen. One finger is the pointer, and may swipe; two zoom and
/// rotate. Once a second finger has come down, none is the pointer until all have been lifted.
class Touch {
public:
    using FingerId = std::int64_t;

    /// It must last as long as the platform runs frames.
    explicit Touch(Platform& platform);
    Touch(const Touch&) = delete;
    Touch& operator=(const Touch&) = delete;

    void down(FingerId id, Vec position, Time time);
    void move(FingerId id, Vec position);
    void up(FingerId id, Vec position, Time time);
    /// Forgets the fingers, whose lifting may now go unreported.
    void reset();

private:
    struct Finger {
        FingerId id;
        Vec position;
    };
    struct Stroke {
        FingerId id;
        Vec start;
        Time began;
    };

    bool gesturesWanted() const { return platform_.touchInput == TouchInput::Gestures; }
    /// From the first finger to the second; zero without two.
    Vec span() const { return fingers_.size() < 2 ? Vec{} : fingers_[1].position - fingers_[0].position; }
    void pinch();
    void swipe(Vec travel, Time duration);

    Platform& platform_;
    std::vector<Finger> fingers_;
    Vec lastSpan_;                 ///< As of the last gesture events.
    std::optional<Stroke> stroke_; ///< Of the finger that is the pointer.
};

} // namespace platform
