#pragma once

#include <numbers>

#include "catalogue/figure/figure.h"

namespace vexlor {

inline constexpr int Sebesseg = 20; ///< Turn speed: frames to a half turn.
inline constexpr double kTurnStep = std::numbers::pi / Sebesseg;

// In turn steps.
inline constexpr int kQuarterTurn = Sebesseg / 2;
inline constexpr int kHalfTurn = Sebesseg;
inline constexpr int kFullTurn = Sebesseg * 2;

/// Rotates an element by -`Alpha`, right-handed, about the line through `pivot` along `axis`. Coordinates are
/// exact at whole quarter turns and rounded to 0.01 in between.
Element Elemforgatasa(Element element, const Point& pivot, Axis axis, double Alpha);

/// `point` turned right-handed by `quarters` quarter turns about the line through `pivot` along `axis`.
Point quarterTurned(const Point& point, const Point& pivot, Axis axis, int quarters);

} // namespace vexlor
