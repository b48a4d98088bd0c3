#pragma once

#include <functional>
#include <map>
#include <utility>

namespace platform {

/// Calls its listeners by falling priority, and those of one priority in the order they were added.
template <class... Args>
class Signal {
public:
    void listen(std::function<void(Args...)> listener, int priority = 0) {
        listeners_.emplace(priority, std::move(listener));
    }

    void operator()(Args... args) const {
        for (const auto& [priority, listener] : listeners_) listener(args...);
    }

private:
    std::multimap<int, std::function<void(Args...)>, std::greater<>> listeners_;
};

} // namespace platform
