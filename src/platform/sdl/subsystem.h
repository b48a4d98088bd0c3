#pragma once

#include <SDL.h>

namespace platform::sdl {

/// Keeps one of SDL's subsystems running, if it would start.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }

    bool started() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

} // namespace platform::sdl
