/*
 * Shows a tick over a solved level, flies it in by shrinking it and then lets it pulse. Two
 * containers of the same shape, one edged in green and one in white, take turns on the board as
 * the pointer enters and leaves, and both are kept at the same scale. The owner calls show, then
 * Pipamozgatas once a frame, and hide before the next level.
 */
#include "shell/tick_mark.h"

#include <cmath>
#include <utility>

namespace vexlor {
namespace {

using namespace platform;

constexpr double PipaeltolasX = 660; ///< The x of the tick's foot.
constexpr double PipaeltolasY = 400; ///< Its y, in the base layout.
constexpr double PipaZoomBejovo = 1; ///< How much the scale falls in each frame of the fly-in.
constexpr double kFlyInFrom = 21;
constexpr double kFlyInTo = 2;
constexpr double kPulseLow = 1;
constexpr double kPulseHigh = 1.2;
constexpr Rgb kGreen = 0x75BA01;

std::shared_ptr<Container> makeTick(const Canvas& canvas, Rgb edge) {
    Path tick{{0, 0}};
    curveTo(tick, {20, -28}, {40, -45});
    curveTo(tick, {18, -35}, {0, -10});
    curveTo(tick, {-10, -20}, {-20, -20});
    curveTo(tick, {-10, -14}, {0, 0});

    // The invisible rectangle lets the pointer meet the whole box around the tick, not just its
    // thin shape.
    auto mark = std::make_shared<Container>(
        "tick",
        Drawing().shape(tick, {kGreen}, {2, {edge}}).fill(outline({{-20, -45}, {40, 0}}), kInvisible));
    mark->setPosition({PipaeltolasX, canvas.stretched(PipaeltolasY)});
    return mark;
}

} // namespace

TickMark::TickMark(Container& board, const Canvas& canvas, const Widgets& widgets, Action clicked)
    : board_(board),
      clicked_(std::move(clicked)),
      Pipa(makeTick(canvas, kGreen)),
      Pipa2(makeTick(canvas, kWhite)) {
    widgets.makeClickable(*Pipa2, doing([this] { Pipaf(); }));
    Pipa2->on(EventType::RollOut, doing([this] { PipaEgerki(); }));
}

// Drops the handlers and the hand cursor left from an earlier level, so the tick cannot be clicked
// until turnPulse gives them back.
void TickMark::show() {
    Pipa->off(EventType::RollOver);
    Pipa->off(EventType::Click);
    Pipa->handCursor = false;
    setScale(kFlyInFrom);
    board_.add(Pipa);
}

void TickMark::hide() {
    Pipa->detach();
    Pipa2->detach();
}

// The scale falls from 21 to 2 in 19 frames. The next frame finds 2 above kPulseHigh, snaps to
// 1.2, turns the step negative and ends at 1.19. From there the scale moves by 0.01 a frame
// between 1 and 1.2. It is read again for the last line because turnPulse may have changed it.
void TickMark::Pipamozgatas() {
    const double scale = Pipa->transform().scale.x;
    if (scale > kFlyInTo) return setScale(scale - PipaZoomBejovo);

    if (scale <= kPulseLow) turnPulse(kPulseLow, 1);
    if (scale >= kPulseHigh) turnPulse(kPulseHigh, -1);
    setScale(Pipa->transform().scale.x + PipaZoom);
}

void TickMark::setScale(double scale) {
    Pipa->setScale({scale, scale});
    Pipa2->setScale({scale, scale});
}

// The first turn of the pulse ends the fly-in; only then does the tick answer the pointer.
void TickMark::turnPulse(double limit, double direction) {
    setScale(limit);
    PipaZoom = std::copysign(PipaZoom, direction);
    // The hand cursor doubles as the mark that the handlers are in place; without this test each
    // turn of the pulse would add them again.
    if (std::exchange(Pipa->handCursor, true)) return;
    Pipa->on(EventType::RollOver, doing([this] { PipaEgerbe(); }));
    Pipa->on(EventType::Click, doing([this] { Pipaf(); }));
}

void TickMark::PipaEgerbe() {
    Pipa->detach();
    board_.add(Pipa2);
}

void TickMark::PipaEgerki() {
    Pipa2->detach();
    board_.add(Pipa);
}

void TickMark::Pipaf() {
    // The click is removed before the callback runs, so a second click on this tick does nothing
    // until the next show and fly-in.
    Pipa->off(EventType::Click);
    clicked_();
}

} // namespace vexlor
