/*
 * Fires a timer's stored action on the first clock advance at or after its due time.
 */
#include "platform/clock.h"

#include <utility>

namespace platform {

Timer::Timer(Clock& clock, Time delay) : clock_(clock), delay_(delay) {
    clock.advanced.listen([this] {
        // The action is emptied before the call, so it can restart its own timer.
        if (action_ && clock_.now() >= due_) std::exchange(action_, nullptr)();
    });
}

void Timer::start(std::function<void()> action) {
    action_ = std::move(action);
    due_ = clock_.now() + delay_;
}

} // namespace platform
