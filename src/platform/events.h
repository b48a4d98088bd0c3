#pragma once

#include <functional>

#include "platform/geometry.h"

namespace platform {

class Container;

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;

    bool operator==(const Modifiers&) const = default;
};

/// All of these bubble from their target up through its containers, except `RollOver` and `RollOut`. Those
/// go to each container that the pointer enters or leaves, counting its children as part of it.
enum class EventType {
    Press,
    Release,
    Click,
    Move,
    Over,
    Out,
    RollOver,
    RollOut,
    TouchEnd,
    Zoom,
    Rotate,
    Swipe
};

/// A pointer event or a gesture.
struct Event {
    EventType type{};
    Container* target = nullptr; ///< What is under the pointer.
    Vec position{};              ///< On the stage; see `DisplayObject::fromStage`.
    Modifiers modifiers{};
    Vec restedAt{};      ///< Where the pointer was last pressed, or stood still for a whole frame.
    bool slid = false;   ///< Out: it was the display tree that moved, not the pointer.
    Vec scale{1, 1};     ///< Zoom: the factors since the gesture's last event.
    double rotation = 0; ///< Rotate: degrees clockwise since the gesture's last event.
    int direction = 0;   ///< Swipe: 1 to the right, -1 to the left.
};

using Handler = std::function<void(const Event&)>;

enum class Key {
    Other = 0,
    Enter = 13,
    Ctrl = 17,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    L = 76,
    P = 80,
    R = 82,
    NumpadPlus = 107,
    NumpadMinus = 109,
    Back = 0x100, ///< A device's hardware key.
    Menu,         ///< A device's hardware key.
};

struct KeyEvent {
    Key key = Key::Other;
    Modifiers modifiers{};
};

} // namespace platform
