#pragma once

#include <SDL.h>

#include "platform/handle.h"
#include "platform/platform.h"
#include "platform/sdl/subsystem.h"

namespace platform::sdl {

/// A resizable window, three quarters as high as the screen at first.
class Window {
public:
    /// Throws `std::runtime_error` where there is no display.
    Window(const char* title, WindowAspect aspectOn);

    Vec screenSize() const { return screen_; }
    Vec sizeInPixels() const;
    /// Pixels to one of the units in which the mouse is reported.
    double density() const;

    void show(const Stage& stage);
    void showHandCursor(bool hand);

private:
    void showOnSurface(const Stage& stage);
    void showOnTexture(const Stage& stage);

    Subsystem video_;
    Vec screen_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_; ///< Only where there is no plain framebuffer.
    Handle<SDL_Texture, SDL_DestroyTexture> texture_;
    Vec textureSize_;
    Handle<SDL_Cursor, SDL_FreeCursor> hand_;
};

} // namespace platform::sdl
