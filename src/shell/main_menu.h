#pragma once

#include "shell/widgets.h"

namespace vexlor {

struct MainMenuActions {
    Action resume; ///< Without it, CONTINUE is disabled.
    Action start;
    Action levels;
    Action help;
};

void buildMainMenu(platform::Container& overlay, const Canvas& canvas, Widgets& widgets,
                   const MainMenuActions& actions);

} // namespace vexlor
