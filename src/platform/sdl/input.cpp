/*
 * Sorts SDL's events into an exit request, pointer actions, touches and keys. The mouse drives the
 * pointer directly, while fingers go through touch_; mouseLast_ remembers which of them came last.
 * Both end up in stage pixels, the mouse by way of the density and fingers as fractions of the
 * stage size.
 */
#include "platform/sdl/input.h"

namespace platform::sdl {
namespace {

// Left and right Ctrl, like the two Enter keys, become one. Keys without a name here are still
// reported, as Other.
Key keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Ctrl;
    case SDLK_LEFT: return Key::Left;
    case SDLK_UP: return Key::Up;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_DOWN: return Key::Down;
    case SDLK_l: return Key::L;
    case SDLK_p: return Key::P;
    case SDLK_r: return Key::R;
    case SDLK_KP_PLUS: return Key::NumpadPlus;
    case SDLK_KP_MINUS: return Key::NumpadMinus;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_MENU: return Key::Menu;
    default: return Key::Other;
    }
}

Vec pixelAt(int x, int y, double density) {
    // At density 2, the mouse at (100, 50) is at pixel (200, 100).
    return {x * density, y * density};
}

} // namespace

void Input::handle(const SDL_Event& event, double density) {
    switch (event.type) {
    case SDL_QUIT: platform_.exitRequested = true; break;
    case SDL_MOUSEMOTION:
        // SDL repeats touches as mouse events, and a finger would otherwise count twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        mouseLast_ = true;
        platform_.pointer.move(pixelAt(event.motion.x, event.motion.y, density));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button, density); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    default: break;
    }
}

void Input::handleButton(const SDL_MouseButtonEvent& event, double density) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    mouseLast_ = true;
    // press() and release() act at the pointer's last position, so it must first be brought to
    // where the button changed.
    platform_.pointer.move(pixelAt(event.x, event.y, density));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        platform_.pointer.press();
    } else {
        platform_.pointer.release();
    }
}

void Input::handleFinger(const SDL_TouchFingerEvent& event) {
    // Ahead of mouseLast_, so that a finger on a touchpad leaves the mouse in charge.
    if (!isTouchScreen_(event.touchId)) return;
    mouseLast_ = false;
    // SDL gives fingers as fractions of the window: 0.5 across a stage 800 wide is 400.
    const Vec position{event.x * platform_.stage.size().x, event.y * platform_.stage.size().y};
    switch (event.type) {
    case SDL_FINGERDOWN: touch_.down(event.fingerId, position, Time(event.timestamp)); break;
    case SDL_FINGERUP: touch_.up(event.fingerId, position, Time(event.timestamp)); break;
    default: touch_.move(event.fingerId, position); break;
    }
}

void Input::handleKey(const SDL_KeyboardEvent& event) {
    const auto held = [&](SDL_Keymod modifier) { return (event.keysym.mod & modifier) != 0; };
    const KeyEvent key{keyOf(event.keysym.sym), {held(KMOD_CTRL), held(KMOD_SHIFT), held(KMOD_ALT)}};
    // Kept for later pointer events, and set even for a repeat that goes no further.
    platform_.pointer.modifiers = key.modifiers;
    // Held down, Back would open the quit dialog and answer it.
    if (event.repeat && key.key == Key::Back) return;
    (event.type == SDL_KEYDOWN ? platform_.stage.keyDown : platform_.stage.keyUp)(key);
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    // After a touch, the mouse cursor leaving says nothing about where the pointer is.
    if (event.event == SDL_WINDOWEVENT_LEAVE && mouseLast_) platform_.pointer.leave();
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Whatever is held now will be let go in another window.
        touch_.reset();
        // Before the modifiers are cleared, so the closing release and out events still carry
        // them.
        platform_.pointer.leave();
        platform_.pointer.modifiers = {};
        // Later key-ups go to the other window, so one blank event stands in for them.
        platform_.stage.keyUp({});
    }
}

} // namespace platform::sdl
