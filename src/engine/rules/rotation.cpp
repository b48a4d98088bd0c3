#include "engine/rules/rotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/rules/rounding.h"

namespace vexlor {
namespace {

using std::numbers::pi;

/// The plane that a turn sweeps: angles start at `sign` times `from` and grow toward `toward`.
struct Plane {
    Axis from;
    double sign;
    Axis toward;
};
constexpr std::array<Plane, 3> kPlanes{
    {{Axis::Y, -1, Axis::Z}, {Axis::X, 1, Axis::Z}, {Axis::Y, 1, Axis::X}}};

// Polar coordinates with two roundings, where a matrix would do: the help animations are tuned to these
// very values.
Point swept(Point point, const Point& pivot, Axis axis, double angle) {
    const auto [from, sign, toward] = kPlanes[static_cast<int>(axis)];
    const double along = sign * (point[from] - pivot[from]);
    const double across = point[toward] - pivot[toward];
    const double radius = roundTo(std::sqrt(along * along + across * across), 1000);
    if (radius == 0) return point;

    const double start = std::acos(std::clamp(along / radius, -1.0, 1.0));
    angle += across < 0 ? 2 * pi - start : start;
    if (angle > 2 * pi) angle -= 2 * pi;
    point[from] = roundTo(pivot[from] + sign * radius * std::cos(angle), 100);
    point[toward] = roundTo(pivot[toward] + radius * std::sin(angle), 100);
    return point;
}

} // namespace

Point quarterTurned(const Point& point, const Point& pivot, Axis axis, int quarters) {
    const Axis u = next(axis);
    const Axis v = next(u);
    Point arm = point - pivot;
    for (int left = (quarters % 4 + 4) % 4; left > 0; --left) {
        std::swap(arm[u], arm[v]);
        arm[u] = -arm[u];
    }
    return pivot + arm;
}

Element Elemforgatasa(Element element, const Point& pivot, Axis axis, double Alpha) {
    // The rounded radius can leave a far point 0.01 off, and a figure at rest is compared exactly.
    const double quarters = std::round(-Alpha / (pi / 2));
    const bool square = std::abs(Alpha + quarters * pi / 2) < 1e-9;
    const auto turn = [&](Point& point) {
        point = square ? quarterTurned(point, pivot, axis, static_cast<int>(quarters))
                       : swept(point, pivot, axis, Alpha);
    };
    for (Face& face : element) forEachPoint(face, turn);
    return element;
}

} // namespace vexlor
