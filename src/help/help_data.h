#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "catalogue/figure/figure.h"

namespace vexlor {

/// Where the finger points, as an offset from the canvas centre.
struct FingerPoint {
    double xp = 0; ///< To the right.
    double yp = 0; ///< Downward.

    bool operator==(const FingerPoint&) const = default;
};

/// A point of a polyline, with the style of the line that ends at it. The first point's style is unused.
struct OverlayPoint {
    double xp = 0;        ///< Offset from the canvas centre, to the right.
    double yp = 0;        ///< Offset from the canvas centre, downward.
    std::uint32_t sz = 0; ///< Line colour.
    double at = 0;        ///< Line alpha.
    double v = 0;         ///< Line width.

    bool operator==(const OverlayPoint&) const = default;
};
using Polyline = std::vector<OverlayPoint>;

/// A wordless demonstration, one entry of each list per frame. `H` decides its length; the other lists may be
/// shorter, longer or empty.
///
/// A frame is a figure that is already projected: a corner's `xp` and `yp` are its offset from the canvas
/// centre, and `centre.zp` is the face's depth key, larger being nearer to the viewer.
struct HelpData {
    std::vector<Figure> H;                     ///< The frames.
    std::vector<Figure> Hm;                    ///< Frames of a target figure, drawn beneath those of `H`.
    std::vector<std::optional<FingerPoint>> E; ///< The finger, in the frames that show it.
    std::vector<std::vector<Polyline>> V;      ///< Lines drawn over everything else.
    std::optional<int> Hang;                   ///< A sound for every frame: 0 error, 1 arrival, 2 solved.
};

/// Builds animation 1 to 8 anew; any other number gives empty data.
HelpData helpAnimation(int number);

} // namespace vexlor
