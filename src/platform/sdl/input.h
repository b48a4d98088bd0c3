#pragma once

#include <SDL_events.h>

#include "platform/touch.h"

namespace platform::sdl {

/// Hands SDL's mouse, finger and key events to the platform.
class Input {
public:
    /// Fingers count only on a touch screen; those on a touchpad reach us as the mouse.
    Input(Platform& platform, bool (*isTouchScreen)(SDL_TouchID))
        : platform_(platform), touch_(platform), isTouchScreen_(isTouchScreen) {}

    /// `density` is the number of pixels to one of the window's own units.
    void handle(const SDL_Event& event, double density);

private:
    void handleButton(const SDL_MouseButtonEvent& event, double density);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);

    Platform& platform_;
    Touch touch_;
    bool (*isTouchScreen_)(SDL_TouchID);
    bool mouseLast_ = true; ///< The mouse, not a finger, moved the pointer last.
};

} // namespace platform::sdl
