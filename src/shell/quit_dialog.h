/*
 * Declares the function that fills an overlay with the quit question.
 */
#pragma once

#include "shell/widgets.h"

namespace vexlor {

void buildQuitDialog(platform::Container& overlay, const Canvas& canvas, Widgets& widgets, const Action& yes,
                     const Action& no);

} // namespace vexlor
