#include "shell/rating_cube.h"

#include <array>
#include <span>

#include "catalogue/figure/figure.h"

namespace vexlor {
namespace {

using platform::Path;

// The seven corners in sight, at scale 1.
constexpr Vec pont10{4.957, -5.41};    ///< Near foot.
constexpr Vec pont11{23.04, -7.671};   ///< Right foot.
constexpr Vec pont12{24.525, -26.287}; ///< Right top.
constexpr Vec pont13{6.309, -24.165};  ///< Near top.
constexpr Vec pont20{-3.595, -12.936}; ///< Left foot.
constexpr Vec pont23{-2.333, -31.442}; ///< Left top.
constexpr Vec pont32{15.656, -33.47};  ///< Far top.

struct Side {
    platform::Rgb colour;
    std::array<Vec, 4> corners;
};

constexpr Side Oldal1{colour::kBlue, {pont10, pont11, pont12, pont13}};   ///< Right face: the loose limit.
constexpr Side Oldal2{colour::kYellow, {pont20, pont10, pont13, pont23}}; ///< Left face: the middle limit.
constexpr Side Oldal3{colour::kOrange, {pont13, pont12, pont32, pont23}}; ///< Top face: the tight limit.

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
    return closedPath(*this, std::array{pont10, pont11, pont12, pont32, pont23, pont20});
}

} // namespace vexlor
