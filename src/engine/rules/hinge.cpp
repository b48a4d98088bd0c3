#include "engine/rules/hinge.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/rules/rotation.h"

namespace vexlor {
namespace {

bool holdTogether(const Element& a, const Element& b) {
    return std::ranges::find_first_of(a, b, {}, &Face::centre, &Face::centre) != a.end();
}

/// Whether p and q are corners of one face, shown or not, of an element other than `moving`.
bool supported(const Figure& figure, int moving, const Point& p, const Point& q) {
    const auto hasEdge = [&](const Face& face) {
        return std::count_if(face.corners.begin(), face.corners.begin() + kEdges,
                             [&](const Point& corner) { return corner == p || corner == q; }) >= 2;
    };
    for (int e = 0; e < std::ssize(figure); ++e) {
        if (e != moving && std::ranges::any_of(figure[e], hasEdge)) return true;
    }
    return false;
}

bool withinRecess(const Point& a, const Point& b) {
    return std::ranges::all_of(kAxes, [&](Axis axis) {
        const double gap = std::abs(a[axis] - b[axis]);
        return gap == 0 || gap == kRecess;
    });
}

/// The hinge test: whether the edge rests on another element, and its face is the one of the two meeting
/// there that swings away from its own cube.
bool Forgathatosag(const Figure& figure, const EdgeId& edge, const Roll& roll) {
    const Element& element = figure[edge.elemSzam];
    const Face& face = element[edge.oldalSzam];
    const Point& corner = face.corners[edge.haromszogSzam];
    if (!supported(figure, edge.elemSzam, corner, face.corners[edge.haromszogSzam + 1])) return false;

    const Point swung = quarterTurned(face.centre, corner, roll.Tengely, 1);
    const bool outward = std::ranges::none_of(groupOf(element, edge.oldalSzam), [&](const Face& sibling) {
        return withinRecess(swung, sibling.centre);
    });
    return outward == roll.Pozitiv;
}

/// Orders hinge candidates by a corner of theirs; the greater is preferred.
std::pair<double, double> reach(const Point& corner, const Roll& roll) {
    const Axis first = roll.Tengely == Axis::Y ? Axis::Z : Axis::Y;
    const Axis second = roll.Tengely == Axis::X ? Axis::Z : Axis::X;
    return {corner[first] * roll.TengelyHely[first], corner[second] * roll.TengelyHely[second]};
}

} // namespace

bool osszefugges(const Figure& figure, int moving, int total) {
    std::vector<bool> ell(figure.size()); // The elements that the flood has visited, or may not enter.
    ell[kAnchor] = ell[moving] = true;
    std::vector<int> reached{kAnchor};
    for (int elemell = 1; elemell <= std::ssize(reached); ++elemell) { // The number of elements entered.
        if (elemell == total - 1) return true;
        for (int other = 0; other < std::ssize(figure); ++other) {
            if (ell[other] || !holdTogether(figure[reached[elemell - 1]], figure[other])) continue;
            ell[other] = true;
            reached.push_back(other);
        }
    }
    return false;
}

std::optional<EdgeId> TengelyKereses(const Figure& figure, int total, const EdgeId& picked,
                                     const Roll& roll) {
    if (!osszefugges(figure, picked.elemSzam, total)) return std::nullopt;

    const Element& element = figure[picked.elemSzam];
    const Point& pickedCorner = element[picked.oldalSzam].corners[picked.haromszogSzam];
    std::optional<EdgeId> hinge;
    Point hingeCorner;
    for (int f = 0; f < std::ssize(element); ++f) {
        if (!element[f].shown()) continue;
        for (int e = 0; e < kEdges; ++e) {
            const Point& corner = element[f].corners[e];
            if (corner[roll.Tengely] == element[f].corners[e + 1][roll.Tengely]) continue;

            const bool better =
                !hinge || corner == pickedCorner ||
                (hingeCorner != pickedCorner && reach(corner, roll) > reach(hingeCorner, roll));
            const EdgeId edge{{picked.elemSzam, f}, e};
            if (better && Forgathatosag(figure, edge, roll)) {
                hinge = edge;
                hingeCorner = corner;
            }
        }
    }
    return hinge;
}

} // namespace vexlor
