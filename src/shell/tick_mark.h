#pragma once

#include <memory>

#include "shell/widgets.h"

namespace vexlor {

/// The green tick of a solved level. It flies in, then pulses until the next level load.
class TickMark {
public:
    TickMark(platform::Container& board, const Canvas& canvas, const Widgets& widgets, Action clicked);

    void show();
    void hide();
    /// One frame of the animation.
    void Pipamozgatas();

private:
    void setScale(double scale);
    void turnPulse(double limit, double direction);
    /// The pointer enters the tick: the hover tick takes its place.
    void PipaEgerbe();
    /// The pointer leaves the hover tick.
    void PipaEgerki();
    /// A click on either.
    void Pipaf();

    platform::Container& board_;
    Action clicked_;
    std::shared_ptr<platform::Container> Pipa;  ///< The tick mark.
    std::shared_ptr<platform::Container> Pipa2; ///< The hover tick, outlined in white.
    double PipaZoom = 0.01;                     ///< The pulse step; its sign is the direction.
};

} // namespace vexlor
