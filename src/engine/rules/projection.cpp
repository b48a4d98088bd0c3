/*
 * Turns model points into view points, flattens faces for drawing and keeps the view's
 * orientation. One turn formula serves both the drawn figure and the two reference vectors. A drag
 * becomes angles, then a Rotation that turns the vectors, and the drawn angles are read back out
 * of them.
 */
#include "engine/rules/projection.h"

#include <cmath>

#include "engine/rules/rounding.h"

namespace vexlor {
namespace {

Point turned(const Point& point, const Angles& angles) {
    return szamitasokElvegzese(point, Rotation(angles)).turned();
}

/// The angle, 0 to pi, between the vector (along, across) and its first axis, from a cosine rounded to 0.001.
double roundedAngle(double along, double across) {
    const double length = std::sqrt(along * along + across * across);
    // The zero test avoids 0/0, and rounding pulls a ratio such as 1.0000000002 back to 1, inside
    // the domain of acos.
    return length == 0 ? 0 : std::acos(roundTo(along / length, 1000));
}

} // namespace

Rotation::Rotation(const Angles& angles)
    : sx(std::sin(angles.xp)),
      cx(std::cos(angles.xp)),
      sy(std::sin(angles.yp)),
      cy(std::cos(angles.yp)),
      sz(std::sin(angles.zp)),
      cz(std::cos(angles.zp)) {}

Projected szamitasokElvegzese(const Point& point, const Rotation& r) {
    const double y1 = r.cx * point.yp - r.sx * point.zp;
    const double z1 = r.sx * point.yp + r.cx * point.zp;
    const double z2 = r.cy * z1 - r.sy * point.xp;
    const double x2 = r.sy * z1 + r.cy * point.xp;
    return {r.cz * x2 - r.sz * y1, r.sz * x2 + r.cz * y1, z2, meretHatarozo / (meretHatarozo + z2)};
}

Face flatten(Face face, const Rotation& view, double scale) {
    // The nearer the centre, the larger the key: depth 0 gives 1000, depth 250 gives 800. It needs
    // the model centre, so it comes before the loop that flattens the points.
    const double depthKey = roundTo(szamitasokElvegzese(face.centre, view).sc * 1000, 1);
    forEachPoint(face, [&](Point& point) {
        const Projected seen = szamitasokElvegzese(point, view);
        point = Point{seen.zx, seen.zy, 0} * seen.sc * scale;
    });
    face.centre.zp = depthKey;
    return face;
}

Angles dragAngles(double dx, double dy, bool rolling) {
    constexpr double kUnitsPerRadian = 100;
    const double across = dx / kUnitsPerRadian;
    const double down = dy / kUnitsPerRadian;
    return rolling ? Angles{0, 0, across + down} : Angles{down, -across, 0};
}

void ViewOrientation::MintaPontokforgatasa(const Rotation& increment) {
    for (Point& vector : MintaPontok) vector = szamitasokElvegzese(vector, increment).turned();
}

// Undoes the three turns in reverse order, reading off each angle on the way.
Angles ViewOrientation::angles() const {
    const auto& [u, w] = MintaPontok;
    // If u points straight along the depth axis, this is 0 and the turn about x takes up the rest.
    const double aboutZ = (u.yp >= 0 ? 1 : -1) * roundedAngle(u.xp, u.yp);

    const Point u1 = turned(u, {0, 0, -aboutZ});
    const double aboutY = (u1.zp >= 0 ? -1 : 1) * roundedAngle(u1.xp, u1.zp);

    const Point w2 = turned(turned(w, {0, 0, -aboutZ}), {0, -aboutY, 0});
    // With z and y undone, w2 is (0, 10 cos x, 10 sin x). At x = 150 degrees, acos(0.5) gives 60,
    // and 90 + 60 = 150.
    const double aboutX = std::numbers::pi / 2 + (w2.yp >= 0 ? -1 : 1) * roundedAngle(w2.zp, w2.yp);

    return {aboutX, aboutY, aboutZ};
}

} // namespace vexlor
