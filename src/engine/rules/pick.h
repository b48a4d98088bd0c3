#pragma once

#include <array>

#include "catalogue/figure/figure.h"

namespace vexlor {

/// Names a face of a figure.
struct FaceId {
    int elemSzam = 0;  ///< Element index.
    int oldalSzam = 0; ///< Face index within the element.
};

/// Names an edge of a face.
struct EdgeId : FaceId {
    int haromszogSzam = 0; ///< Edge index: the edge runs from this corner to the next.
};

/// A corner as it was drawn, cut to whole canvas units.
struct DrawnPoint {
    int xp = 0; ///< x coordinate
    int yp = 0; ///< y coordinate
};

/// Corners 1, 2, 3 and 0 of a drawn face, in this order.
using DrawnFace = std::array<DrawnPoint, kEdges>;

/// The picked edge: the one whose triangle between the face's diagonals holds the pointer.
int haromszogszamitas(double x, double y, const DrawnFace& face);

/// The edge that a drag of (dx, dy) heads for. It goes by direction alone, so it holds even for a face that
/// is seen almost edge-on.
int edgeToward(double dx, double dy, const DrawnFace& face);

/// The way that an element rolls.
struct Roll {
    Axis Tengely;      ///< The axis of the turn.
    bool Pozitiv;      ///< Whether the turn is the right-handed one about that axis.
    Point TengelyHely; ///< Where a hinge is preferred: one step out of the face and one toward its edge.
};

/// Finds the axis and sense that roll an element toward the picked edge.
Roll TengelyEsIranyHatarozo(const Figure& figure, const EdgeId& picked);

} // namespace vexlor
