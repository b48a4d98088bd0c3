#pragma once

#include "catalogue/figure/table.h"
#include "help/recorder.h"

namespace vexlor {

HelpData Help001(); ///< Turning the view, rolling a cube, matching the target.
HelpData Help002(); ///< Nothing comes to rest on a grey face.
HelpData Help003(); ///< Animation 7, then animation 8.
HelpData Help004(); ///< Nothing passes in front of a red face.
HelpData Help005(); ///< An element rolls about an edge that it rests on.
HelpData Help006(); ///< A grey face holds nothing to the anchor.
HelpData Help007(); ///< No move may cut an element off from the anchor.
HelpData Help008(); ///< Glue faces that meet join their elements.

} // namespace vexlor
