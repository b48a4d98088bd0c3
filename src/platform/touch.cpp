/*
 * Turns finger reports into pointer input and gestures. The first finger down opens a stroke,
 * which drives the pointer until that finger lifts or, with gestures on, another one cancels it.
 * Zoom and rotation come from the clock instead: each tick compares the span between the first two
 * fingers with the span last noted.
 */
#include "platform/touch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr Time kLongestSwipe{500};
constexpr double kShortestSwipe = 0.12; ///< Of the window's width.

} // namespace

// Fingers are reported one at a time, so between two reports a pair that only slides seems to twist. Hence
// they are compared once a frame.
Touch::Touch(Platform& platform) : platform_(platform) {
    platform.clock.advanced.listen([this] { pinch(); });
}

void Touch::down(FingerId id, Vec position, Time time) {
    fingers_.push_back({id, position});
    lastSpan_ = span();
    if (fingers_.size() == 1) {
        stroke_ = {id, position, time};
        platform_.pointer.move(position);
        platform_.pointer.press();
    } else if (stroke_ && gesturesWanted()) {
        stroke_.reset();
        platform_.pointer.cancel();
        platform_.pointer.endTouch();
    }
}

void Touch::move(FingerId id, Vec position) {
    const auto finger = std::ranges::find(fingers_, id, &Finger::id);
    if (finger == fingers_.end()) return;

    finger->position = position;
    if (stroke_ && stroke_->id == id) platform_.pointer.move(position);
}

void Touch::up(FingerId id, Vec position, Time time) {
    std::erase_if(fingers_, [id](const Finger& finger) { return finger.id == id; });
    // If the first of three fingers lifts, the span now joins another pair. Taking it as the new
    // base keeps that jump from counting as a zoom or a turn.
    lastSpan_ = span();
    if (!stroke_ || stroke_->id != id) return;

    platform_.pointer.move(position);
    // The swipe comes first, so that the release lands on whatever it brings up.
    if (gesturesWanted()) swipe(position - stroke_->start, time - stroke_->began);
    platform_.pointer.release();
    platform_.pointer.endTouch();
    stroke_.reset();
}

// The old span can stay: without two fingers pinch finds a zero span and stops, and the next
// finger down renews it.
void Touch::reset() {
    fingers_.clear();
    stroke_.reset();
}

void Touch::pinch() {
    const Vec after = span();
    // Renewed even while gestures are off, so that switching them on does not deliver earlier
    // movement in one jump. A zero span on either side ends the method before the division below.
    const Vec before = std::exchange(lastSpan_, after);
    if (!gesturesWanted() || before == Vec{} || after == Vec{}) return;

    const Vec centre = fingers_[0].position + after / 2;
    const double factor = length(after) / length(before);
    // A span going from (100, 0) to (0, 200) gives a factor of 2 and, with cross 20000 and dot 0,
    // a turn of 90 degrees.
    const double degrees = std::atan2(cross(before, after), dot(before, after)) / kRadiansPerDegree;
    if (factor != 1)
        platform_.pointer.gesture({.type = EventType::Zoom, .position = centre, .scale = {factor, factor}});
    if (degrees != 0)
        platform_.pointer.gesture({.type = EventType::Rotate, .position = centre, .rotation = degrees});
}

void Touch::swipe(Vec travel, Time duration) {
    // Travel of (100, 40) is horizontal, as 100 exceeds 80, but (100, 50) is not. In a window 800
    // wide it must also cover at least 96.
    const bool horizontal = std::abs(travel.x) > 2 * std::abs(travel.y);
    if (!horizontal || duration > kLongestSwipe ||
        std::abs(travel.x) < kShortestSwipe * platform_.stage.size().x)
        return;
    // Relies on up having moved the pointer to where the finger lifted; going back by the travel
    // gives the start of the stroke.
    const Vec start = platform_.pointer.position() - travel;
    platform_.pointer.gesture(
        {.type = EventType::Swipe, .position = start, .direction = travel.x > 0 ? 1 : -1});
}

} // namespace platform
