#pragma once

#include <span>

#include "engine/rules/pick.h"

namespace vexlor {

/// One element on its way round a hinge, until it lands or has bounced back to where it started.
class Turn {
public:
    Turn(const Figure& figure, const EdgeId& hinge, const Roll& roll);

    /// The turn step: moves the element in `figure` one frame on and tests its new position. The first step
    /// reveals the faces that the move uncovers, as far as `designed` shows them.
    void Forgat(Figure& figure, const Figure& designed);

    int element() const { return hinge_.elemSzam; }
    bool running() const { return Forgatas; }

private:
    void testPosition(const Figure& figure);
    bool landsOn(const Element& moving, const Face& face) const;
    bool enters(const Element& moving, std::span<const Face, kSlots> group) const;

    EdgeId hinge_;
    Roll roll_;
    Element idtar3DPontok; ///< The element as it started; each frame is computed from it, so nothing drifts.
    Point pivot_;
    int steps_ = 0;       ///< How many turn steps the element is away from its start.
    double Alpha = 0;     ///< The turn angle, against the right-handed sense.
    bool elrejtel = true; ///< The first step, with its reveal, is still due.
    bool Vissza = false;  ///< It ran into something and is turning back.
    bool Forgatas = true; ///< It is still turning.
};

} // namespace vexlor
