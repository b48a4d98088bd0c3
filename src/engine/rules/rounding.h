#pragma once

#include <cmath>

namespace vexlor {

/// The nearest multiple of 1 / `parts`. Halves go upward, also below zero, which `std::round` does not do.
inline double roundTo(double value, double parts) {
    return std::floor(value * parts + 0.5) / parts;
}

} // namespace vexlor
