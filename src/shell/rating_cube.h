#pragma once

#include "shell/layers.h"

namespace vexlor {

/// The little cube that shows a rating: one filled face for each step limit that was kept.
struct RatingCube {
    static constexpr int kFaces = 3;
    static constexpr platform::Pen kEdge{2, {kWhite}};

    Vec origin;
    double scale;

    /// The faces fill in the order right (blue), left (yellow), top (orange).
    platform::Drawing draw(int rating, double alpha = 1, const platform::Pen& edge = kEdge) const;
    platform::Path silhouette() const;
};

} // namespace vexlor
