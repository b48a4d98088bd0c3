#pragma once

#include <limits>
#include <optional>
#include <string>

#include "catalogue/figure/figure.h"

namespace vexlor {

/// One level, with figures of its own: whatever play does to them, the next `Level` starts afresh.
struct Level {
    /// Level `n` of the play order, counted from 1. Any other number gives an empty level, without `K`.
    explicit Level(int n);

    Figure L;  ///< Start figure; its drawn flags say which faces may ever be shown.
    Figure M;  ///< Target figure.
    int X = 0; ///< Offset of the target picture from x = 400, in canvas units.
    int Y = 0; ///< Offset of the target picture from y = 240, whatever the canvas height.
    double N = std::numeric_limits<double>::quiet_NaN();  ///< Scale of the puzzle.
    double Nm = std::numeric_limits<double>::quiet_NaN(); ///< Scale of the target picture.
    int H = 0; ///< Target picture: -1 none, 0 outlined in black, 1 with the anchor outlined in red.
    int E = 0; ///< Element count that the connectivity test counts against.
    std::optional<std::string> K; ///< Level code.
    bool Sell = false;            ///< Whether the number named a level.
};

int levelCount();

} // namespace vexlor
