#pragma once

#include "catalogue/figure/figure.h"

namespace vexlor {

/// Whether two faces lie against each other. Their centres then agree, but for the depth of any recess.
bool inContact(const Face& a, const Face& b);

/// Hides every face that touches another element. It never joins anything.
void hideContacts(Figure& figure);

/// Reveals the faces of `element`, and those they cover, as it is about to be lifted away. Faces that
/// `designed` hides, such as those inside an element, stay hidden.
void felfed(Figure& figure, const Figure& designed, int element);

/// Hides the contacts of `element`, which has just come to rest, and joins it to whatever its glue faces
/// meet; `designed` is renumbered along with `figure`. For the anchor this is `hideContacts`.
/// Returns the number of joins.
int elrejt(Figure& figure, Figure& designed, int element);

} // namespace vexlor
