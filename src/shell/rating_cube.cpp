#include "shell/rating_cube.h"

#include <array>

#include "catalogue/figure/figure.h"

namespace vexlor {
namespace {

using platform::Path;

// The seven corners in sight, at scale 1.
constexpr Vec kNearFoot{4.957, -5.41};
constexpr Vec kRightFoot{23.04, -7.671};
constexpr Vec kRightTop{24.525, -26.287};
constexpr Vec kNearTop{6.309, -24.165};
constexpr Vec kLeftFoot{-3.595, -12.936};
constexpr Vec kLeftTop{-2.333, -31.442};
constexpr Vec kFarTop{15.656, -33.47};

struct Side {
    platform::Rgb colour;
    std::array<Vec, 4> corners;
};

constexpr Side Oldal1{colour::kBlue,
                      {kNearFoot, kRightFoot, kRightTop, kNearTop}}; ///< Right: the loose limit.
constexpr Side Oldal2{colour::kYellow,
                      {kLeftFoot, kNearFoot, kNearTop, kLeftTop}};                ///< Left: the middle limit.
constexpr Side Oldal3{colour::kOrange, {kNearTop, kRightTop, kFarTop, kLeftTop}}; ///< Top: the tight limit.

Path closedPath(const RatingCube& cube, std::span<const Vec> corners) {
    Path path;
    for (const Vec corner : corners) path.push_back(cube.origin + corner * cube.scale);
    path.push_back(path.front());
    return path;
}

} // namespace

platform::Drawing RatingCube::draw(int rating, double alpha, const platform::Pen& edge) const {
    platform::Drawing drawing;
    for (const Side& side : {Oldal1, Oldal2, Oldal3}) {
        drawing.shape(closedPath(*this, side.corners), {side.colour, rating-- > 0 ? alpha : 0}, edge);
    }
    return drawing;
}

Path RatingCube::silhouette() const {
    return closedPath(*this, std::array{kNearFoot, kRightFoot, kRightTop, kFarTop, kLeftTop, kLeftFoot});
}

} // namespace vexlor
