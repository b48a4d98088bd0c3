#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/display.h"

namespace vexlor::test {

/// Writes down the events that containers get, as "press:a press:board".
class EventLog {
public:
    void watch(platform::Container& container, std::initializer_list<platform::EventType> types) {
        static constexpr std::array kNames{"press",    "release", "click",    "move", "over",   "out",
                                           "rollover", "rollout", "touchend", "zoom", "rotate", "swipe"};
        for (const platform::EventType type : types) {
            container.on(type, [this, name = container.name()](const platform::Event& event) {
                text_ += (text_.empty() ? "" : " ") + (kNames[static_cast<int>(event.type)] + (":" + name));
                last = event;
            });
        }
    }

    /// What has happened since the last call.
    std::string take() { return std::exchange(text_, ""); }

    platform::Event last;

private:
    std::string text_;
};

} // namespace vexlor::test
