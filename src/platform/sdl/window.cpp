#include "platform/sdl/window.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/painter.h"

namespace platform::sdl {
namespace {

constexpr Uint32 kPainterFormat = SDL_PIXELFORMAT_RGB888;

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error("cannot open a window: " + reason);
}

Subsystem startVideo() {
    // An ordinary window among others, not a game that takes over the desktop.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#ifdef __linux__
    // Without these there is no Wayland to find, and looking for it would print an error of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    return Subsystem(SDL_INIT_VIDEO);
}

Vec toVec(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

Window::Window(const char* title, WindowAspect aspectOn) : video_(startVideo()) {
    // Finding no display, SDL may fall back on a driver that shows nothing.
    const std::string driver = video_.started() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy") fail("no display found");
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(0, &screen) != 0) fail(SDL_GetError());
    screen_ = toVec(screen.w, screen.h);

    const Vec aspect = aspectOn(screen_);
    const int fullWidth = static_cast<int>(screen_.y * aspect.x / aspect.y);
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fullWidth * 3 / 4,
                                   screen.h * 3 / 4, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail(SDL_GetError());
    SDL_StopTextInput();
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));

    // The plain framebuffer needs a seventh of the memory of the accelerated one. Its format is asked for
    // first, since newer SDLs give no renderer to a window that has a surface.
    if (driver == "x11" && SDL_GetWindowPixelFormat(window_.get()) == kPainterFormat) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_GetWindowSurface(window_.get())) return;
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) fail(SDL_GetError());
}

Vec Window::sizeInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return toVec(width, height);
}

double Window::density() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return width > 0 ? sizeInPixels().x / width : 1;
}

void Window::show(const Stage& stage) {
    if (renderer_) {
        showOnTexture(stage);
    } else {
        showOnSurface(stage);
    }
}

void Window::showOnSurface(const Stage& stage) {
    const SDL_Surface* const surface = SDL_GetWindowSurface(window_.get());
    if (!surface) return;
    Painter({surface->pixels, surface->w, surface->h, surface->pitch}).paint(stage);
    SDL_UpdateWindowSurface(window_.get());
}

void Window::showOnTexture(const Stage& stage) {
    const Vec size = sizeInPixels();
    Pixels pixels{nullptr, static_cast<int>(size.x), static_cast<int>(size.y), 0};
    if (std::exchange(textureSize_, size) != size) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), kPainterFormat, SDL_TEXTUREACCESS_STREAMING,
                                         pixels.width, pixels.height));
    }
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels.data, &pixels.stride) != 0) return;
    Painter(pixels).paint(stage);
    SDL_UnlockTexture(texture_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

void Window::showHandCursor(bool hand) {
    SDL_Cursor* const wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

} // namespace platform::sdl
