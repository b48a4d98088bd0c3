#pragma once

#include "catalogue/figure/figure.h"

namespace vexlor {

/// Whether every cube group of `target` has its match in `figure`, in any element.
bool matchesTarget(const Figure& figure, const Figure& target);

} // namespace vexlor
