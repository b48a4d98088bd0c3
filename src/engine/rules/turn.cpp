#include "engine/rules/turn.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/rules/contacts.h"
#include "engine/rules/rotation.h"

namespace vexlor {
namespace {

Point truncated(const Point& point) {
    return {std::trunc(point.xp), std::trunc(point.yp), std::trunc(point.zp)};
}

bool strictlyBetween(const Point& point, const Point& a, const Point& b) {
    return std::ranges::all_of(kAxes, [&](Axis axis) {
        return std::min(a[axis], b[axis]) < point[axis] && point[axis] < std::max(a[axis], b[axis]);
    });
}

} // namespace

Turn::Turn(const Figure& figure, const EdgeId& hinge, const Roll& roll)
    : hinge_(hinge),
      roll_(roll),
      pivot_(truncated(figure[hinge.elemSzam][hinge.oldalSzam].corners[hinge.haromszogSzam])) {}

void Turn::Forgat(Figure& figure, const Figure& designed) {
    if (std::exchange(elrejtel, false)) {
        felfed(figure, designed, element());
        idtar3DPontok = figure[element()];
    }
    // Back at the start, by either way round.
    if (Vissza ? steps_ == 0 : steps_ == kFullTurn) Forgatas = false;
    if (!Forgatas) return;

    steps_ += Vissza ? -1 : 1;
    Alpha += roll_.Pozitiv == Vissza ? kTurnStep : -kTurnStep;
    figure[element()] = Elemforgatasa(idtar3DPontok, pivot_, roll_.Tengely, Alpha);
    if (!Vissza) testPosition(figure);
}

// A position can be a landing and a collision at once. Whichever this walk meets first decides.
void Turn::testPosition(const Figure& figure) {
    const Element& moving = figure[element()];
    for (const Element& other : figure) {
        if (&other == &moving) continue;
        for (int f = 0; f < std::ssize(other); ++f) {
            if (steps_ % kQuarterTurn == 0 && landsOn(moving, other[f])) {
                Forgatas = false;
                return;
            }
            if (f % kSlots == 0 && enters(moving, groupOf(other, f))) {
                Vissza = true;
                return;
            }
        }
    }
}

// Only faces parallel to the axis can stop a turn; those across it just slide along their neighbours.
bool Turn::landsOn(const Element& moving, const Face& face) const {
    const double layer = std::trunc(moving[hinge_.oldalSzam].centre[roll_.Tengely]);
    return std::ranges::any_of(moving, [&](const Face& own) {
        return own.centre == face.centre && std::fmod(layer - own.centre[roll_.Tengely], kCubeEdge) == 0;
    });
}

// Each edge is tested halfway along the axis, since its corners only graze a cube of the same layer.
bool Turn::enters(const Element& moving, std::span<const Face, kSlots> group) const {
    const Point boxCorner = truncated(group[0].corners[0]);
    const Point oppositeCorner = truncated(group[3].corners[0]);
    for (const Face& face : moving) {
        for (int edge = 0; edge < kEdges; ++edge) {
            Point probe = face.corners[edge];
            probe[roll_.Tengely] = (probe[roll_.Tengely] + face.corners[edge + 1][roll_.Tengely]) / 2;
            if (strictlyBetween(probe, boxCorner, oppositeCorner)) return true;
        }
    }
    return false;
}

} // namespace vexlor
