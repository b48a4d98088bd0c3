#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform::sdl {

/// The platform on a real machine: a window, its input, the speakers and the user's data folder.
class Desktop {
public:
    /// Throws `std::runtime_error` where there is no display.
    Desktop(const char* maker, const char* title, WindowAspect aspectOn);
    ~Desktop();

    Platform& platform();
    /// Runs frames until the window is closed, a signal arrives or the program asks to exit.
    void run();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace platform::sdl
