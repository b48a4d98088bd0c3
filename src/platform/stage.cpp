/*
 * Stores a new size before announcing it, so listeners read the current one, and finds hits only
 * within the shown part.
 */
#include "platform/stage.h"

namespace platform {

void Stage::resize(Vec size) {
    size_ = size;
    resized();
}

Container* Stage::hit(Vec point) const {
    return Rect{{}, shownSize()}.contains(point) ? root_->hit(point) : nullptr;
}

} // namespace platform
