#pragma once

#include <numbers>

#include "help/picture.h"

namespace vexlor {

/// A second drawing of one cube group, which leaves its place, spinning and growing, to be seen from all
/// sides. It never turns in model space: it has a view of its own.
class TravellingCopy {
public:
    /// Where in a frame the copy's faces are listed.
    enum class Listed { BeforeGroup, AfterGroup, BeforeElement };

    struct Route {
        int element; ///< The element that holds the original.
        int group;   ///< The original's number among that element's cube groups.
        Listed listed;
        Point out;                                                      ///< How far a step out carries it.
        Point back;                                                     ///< How far a step back carries it.
        Angles spin{-std::numbers::pi / 36, -std::numbers::pi / 10, 0}; ///< How a step out turns its view.
    };

    TravellingCopy(const Figure& scene, const Route& route);

    void stepOut() { step(+1, route.out); }
    void stepBack() { step(-1, route.back); }

    /// Sets the digits written in front of its depth keys, which stack it above everything else.
    void setKeyPrefix(int digits) { keyPrefix = digits; }

    /// `frame` with the copy in it.
    Figure drawnInto(Figure frame) const;

private:
    void step(int direction, const Point& shift);

    Route route;
    Element cube;
    ViewOrientation orientation = initialOrientation();
    int stepsOut = 0;
    int keyPrefix = 1;
};

} // namespace vexlor
