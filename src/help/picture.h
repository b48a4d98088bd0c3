#pragma once

#include "catalogue/figure/figure.h"
#include "engine/rules/projection.h"

namespace vexlor {

/// Canvas units per model unit, in every animation.
inline constexpr double kHelpScale = 3;

/// Where the view points when a level has just been loaded.
ViewOrientation initialOrientation();

/// An element as a help frame holds it: screen offsets and depth keys, and zeros in its hidden faces.
Element projected(Element element, const Rotation& view, double scale);

/// The same in whole canvas units, cut toward zero.
Element snapshot(const Element& element, const Rotation& view, double scale);

} // namespace vexlor
