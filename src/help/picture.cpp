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
        const int depthKey = szamitasokElvegzese(face.centre, view).depthKey();
        forEachPoint(face, [&](Point& point) {
            const Projected p = szamitasokElvegzese(point, view);
            point = face.shown() ? Point{p.zx, p.zy, 0} * p.sc * scale : Point{};
        });
        if (face.shown()) face.centre.zp = depthKey;
    }
    return element;
}

Element snapshot(const Element& element, const Rotation& view, double scale) {
    Element picture = projected(element, view, scale);
    for (Face& face : picture) {
        forEachPoint(face, [](Point& p) { p = {std::trunc(p.xp), std::trunc(p.yp), p.zp}; });
    }
    return picture;
}

} // namespace vexlor
