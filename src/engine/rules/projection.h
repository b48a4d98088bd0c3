#pragma once

#include <array>
#include <numbers>

#include "catalogue/figure/figure.h"

namespace vexlor {

/// Radians about x, y and z.
using Angles = Point;

inline constexpr Angles kInitialView{std::numbers::pi / 9, std::numbers::pi / 8, 0};
inline constexpr double meretHatarozo = 1000; ///< The perspective distance.

/// A turn about x, then y, then z.
struct Rotation {
    explicit Rotation(const Angles& angles = {});

    double sx, cx; ///< Sine and cosine of the angle about x.
    double sy, cy; ///< Sine and cosine of the angle about y.
    double sz, cz; ///< Sine and cosine of the angle about z.
};

struct Projected {
    double zx; ///< View x.
    double zy; ///< View y.
    double yz; ///< View depth.
    double sc; ///< Perspective scale.

    Point turned() const { return {zx, zy, yz}; }
};

/// Projects a model point.
Projected szamitasokElvegzese(const Point& point, const Rotation& r);

/// A face as seen on the screen: x and y in canvas units, and its depth key in `centre.zp`.
Face flatten(Face face, const Rotation& view, double scale);

/// The turn of the view for a drag of (dx, dy) canvas units: about z when `rolling`, else about x and y.
Angles dragAngles(double dx, double dy, bool rolling);

/// Where the view points. It is kept as two vectors at full precision, and the rounded angles that are drawn
/// are derived from them afresh each time, so the rounding never adds up.
class ViewOrientation {
public:
    /// Turns the reference vectors, and so the view, about the axes of the screen.
    void MintaPontokforgatasa(const Rotation& increment);
    /// The view orientation, derived from the reference vectors.
    Rotation forgasSzamoloMintaPontokAlapjan() const { return Rotation(angles()); }
    Angles angles() const;

private:
    /// The reference vectors: what the view makes of (10, 0, 0) and (0, 10, 0).
    std::array<Point, 2> MintaPontok{{{10, 0, 0}, {0, 10, 0}}};
};

} // namespace vexlor
