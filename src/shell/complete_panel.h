#pragma once

#include "catalogue/figure/level_code.h"
#include "shell/widgets.h"

namespace vexlor {

struct CompletePanel {
    StepLimits limits;
    int steps;
    int best; ///< The level's best before this solve; 0 if it had none.
    platform::Handler replay;
    Action levels;
    Action next; ///< None on the last level.
};

void buildCompletePanel(platform::Container& overlay, const Canvas& canvas, Widgets& widgets,
                        const CompletePanel& contents);

} // namespace vexlor
