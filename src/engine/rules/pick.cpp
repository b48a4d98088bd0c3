#include "engine/rules/pick.h"

#include <algorithm>
#include <cmath>

namespace vexlor {
namespace {

/// A diagonal of a drawn face and the side of it that the pointer is on.
struct Diagonal {
    Diagonal(const DrawnPoint& from, const DrawnPoint& to, double x, double y) : vertical(from.xp == to.xp) {
        if (vertical) {
            backward = from.yp > to.yp;
            before = x <= from.xp;
        } else {
            const double slope = static_cast<double>(to.yp - from.yp) / (to.xp - from.xp);
            backward = from.xp > to.xp;
            before = (x - from.xp) * slope + from.yp > y;
        }
    }

    bool vertical;
    bool backward; ///< It runs leftward, or upward if vertical.
    bool before;   ///< The pointer is above it, or not to its right if vertical.
};

using Choice = std::array<std::array<int, 2>, 2>;

// The edge by [first.before][second.before], for diagonals that run forward.
constexpr Choice kBothSloped{{{2, 1}, {3, 0}}};
constexpr Choice kSecondVertical{{{0, 3}, {1, 2}}};
constexpr Choice kFirstVertical{{{3, 0}, {2, 1}}};

/// The unit step from `from` toward `to` along one axis.
Point stepAlong(Axis axis, const Point& from, const Point& to) {
    Point step;
    step[axis] = to[axis] > from[axis] ? 1 : -1;
    return step;
}

Axis axisBetween(const Point& a, const Point& b) {
    return a.xp != b.xp ? Axis::X : a.yp != b.yp ? Axis::Y : Axis::Z;
}

} // namespace

// A face seen from behind yields another edge than the one crossed. That is kept: its element then rolls
// the way the drag went.
int haromszogszamitas(double x, double y, const DrawnFace& face) {
    const Diagonal first(face[0], face[2], x, y);
    const Diagonal second(face[1], face[3], x, y);
    if (first.vertical && second.vertical) return 0;
    if (second.vertical) return (kSecondVertical[first.before][second.before] + 2 * second.backward) % kEdges;
    if (first.vertical) return (kFirstVertical[first.before][second.before] + 2 * first.backward) % kEdges;
    return kBothSloped[first.before != first.backward][second.before != second.backward];
}

int edgeToward(double dx, double dy, const DrawnFace& face) {
    std::array<double, kEdges> headway{};
    for (int edge = 0; edge < kEdges; ++edge) {
        // The next edge, walked backward, leads out across this one.
        const double x = face[edge].xp - face[(edge + 1) % kEdges].xp;
        const double y = face[edge].yp - face[(edge + 1) % kEdges].yp;
        headway[edge] = (x * dx + y * dy) / std::max(std::hypot(x, y), 1.0);
    }
    return static_cast<int>(std::ranges::max_element(headway) - headway.begin());
}

Roll TengelyEsIranyHatarozo(const Figure& figure, const EdgeId& picked) {
    const auto group = groupOf(figure[picked.elemSzam], picked.oldalSzam);
    const int slot = picked.oldalSzam % kSlots;
    const Face& face = group[slot];
    const Point& opposite = group[kOppositeSlot[slot]].centre;
    const Point& corner = face.corners[picked.haromszogSzam];

    const Axis axis = axisBetween(corner, face.corners[picked.haromszogSzam + 1]);
    const Axis u = next(axis);
    const Axis v = next(u);
    const Axis facing = axisBetween(opposite, face.centre);
    const Point outward = stepAlong(facing, opposite, face.centre);
    const Point sideways = stepAlong(facing == u ? v : u, face.centre, corner);

    // The positive turn is the one that carries `outward` toward `sideways`.
    return {axis, outward[u] * sideways[v] - outward[v] * sideways[u] > 0, outward + sideways};
}

} // namespace vexlor
