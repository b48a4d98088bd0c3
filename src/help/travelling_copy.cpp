#include "help/travelling_copy.h"

namespace vexlor {
namespace {

constexpr double kGrowthPerStep = 0.07;

/// The digits of `prefix`, then those of `key`: 1 turns 999 into 1999, and 1000 into 11000.
double raised(double key, int prefix) {
    return key + prefix * (key < 1000 ? 1000 : 10000);
}

} // namespace

TravellingCopy::TravellingCopy(const Figure& scene, const Route& route) : route(route) {
    // Away from its neighbours it is a whole cube, with no hidden face and no seam.
    for (Face face : groupOf(scene[route.element], route.group * kSlots)) {
        face.at = 1;
        for (int edge = 0; edge < kEdges; ++edge) face.corners[edge + 1].sz = 1;
        cube.push_back(face);
    }
}

// On purpose, a step back does not undo a step out: both turn about x first, so the copy comes home askew.
void TravellingCopy::step(int direction, const Point& shift) {
    stepsOut += direction;
    orientation.MintaPontokforgatasa(Rotation(route.spin * direction));
    for (Face& face : cube) forEachPoint(face, [&](Point& point) { point = point + shift; });
}

Figure TravellingCopy::drawnInto(Figure frame) const {
    const double scale = kHelpScale * (1 + kGrowthPerStep * stepsOut);
    Element picture = snapshot(cube, orientation.forgasSzamoloMintaPontokAlapjan(), scale);
    for (Face& face : picture) face.centre.zp = raised(face.centre.zp, keyPrefix);

    if (route.listed == Listed::BeforeElement) {
        frame.insert(frame.begin() + route.element, picture);
    } else {
        Element& host = frame[route.element];
        const std::ptrdiff_t group = route.listed == Listed::AfterGroup ? route.group + 1 : route.group;
        host.insert(host.begin() + group * kSlots, picture.begin(), picture.end());
    }
    return frame;
}

} // namespace vexlor
