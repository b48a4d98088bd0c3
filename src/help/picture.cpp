/*
 * Turns model-space elements into flat pictures under a given view; the whole-unit version cuts
 * down what the exact one returns.
 */
#include "help/picture.h"

#include <cmath>

namespace vexlor {

ViewOrientation initialOrientation() {
    ViewOrientation orientation;
    orientation.MintaPontokforgatasa(Rotation(kInitialView));
    return orientation;
}

Element projected(Element element, const Rotation& view, double scale) {
    for (Face& face : element) {
        face = flatten(face, view, scale);
        // Hidden faces are blanked but stay listed, so face positions still match the model's.
        if (!face.shown()) forEachPoint(face, [](Point& point) { point = {}; });
    }
    return element;
}

Element snapshot(const Element& element, const Rotation& view, double scale) {
    Element picture = projected(element, view, scale);
    for (Face& face : picture) {
        // Depth keeps its fraction; only screen offsets are cut, -3.7 to -3.
        forEachPoint(face, [](Point& p) { p = {std::trunc(p.xp), std::trunc(p.yp), p.zp}; });
    }
    return picture;
}

} // namespace vexlor
