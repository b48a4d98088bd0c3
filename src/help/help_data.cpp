#include "help/help_data.h"

namespace vexlor {

HelpData helpAnimation(int /*number*/) {
    return {};
}

} // namespace vexlor
