#include <algorithm>
#include <iterator>

#include "help/scripts.h"

namespace vexlor {

HelpData Help003() {
    HelpData both = Help007();
    HelpData glue = Help008();
    // Animation 7 has a finger entry for every frame, so the second finger track stays in step.
    std::ranges::move(glue.H, std::back_inserter(both.H));
    std::ranges::move(glue.E, std::back_inserter(both.E));
    return both;
}

} // namespace vexlor
