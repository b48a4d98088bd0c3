/*
 * Joins the window, mixer, platform and input, and drives them from one loop. Each round drains
 * SDL's event queue, runs a frame, shows the picture if it has changed or been lost, and sleeps
 * until the next frame is due. Times are SDL's milliseconds since its start.
 */
#include "platform/sdl/desktop.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/sdl/input.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"

namespace platform::sdl {
namespace {

#if defined(__arm__) || defined(__aarch64__)
constexpr const char* kArchitecture = "ARM";
#elif defined(__i386__) || defined(__x86_64__)
constexpr const char* kArchitecture = "x86";
#else
constexpr const char* kArchitecture = "other";
#endif

bool isTouchScreen(SDL_TouchID id) {
    // SDL can also report the mouse as a touch device, which must not count as a screen.
    return id != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(id) == SDL_TOUCH_DEVICE_DIRECT;
}

std::filesystem::path storeHome(const char* maker, const char* title) {
    // An empty value means the default, but SDL would take it for the root folder.
    if (const char* data = SDL_getenv("XDG_DATA_HOME"); data && !*data) unsetenv("XDG_DATA_HOME");
    if (const Handle<char, SDL_free> home{SDL_GetPrefPath(maker, title)}) return home.get();

    // SDL could not make the folder. Name it anyway, so that each failed write says where and why.
    const char* const data = SDL_getenv("XDG_DATA_HOME");
    const char* const user = SDL_getenv("HOME");
    // With HOME at /home/user and no XDG_DATA_HOME, this gives /home/user/.local/share, then
    // maker, then title.
    return std::filesystem::path(data ? data : std::string(user ? user : "") + "/.local/share") / maker /
           title;
}

Device describeDevice(Vec screen, const char* maker, const char* title) {
    Device device{screen, {}, kArchitecture, storeHome(maker, title)};
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (isTouchScreen(SDL_GetTouchDevice(index)))
            device.gestures = {EventType::Zoom, EventType::Rotate, EventType::Swipe};
    }
    return device;
}

Time now() {
    return Time(SDL_GetTicks64());
}

} // namespace

struct Desktop::Parts {
    Parts(const char* maker, const char* title, WindowAspect aspectOn)
        : window(title, aspectOn),
          platform(describeDevice(window.screenSize(), maker, title), window.sizeInPixels(), mixer,
                   std::random_device()()),
          input(platform, isTouchScreen) {}

    void handle(const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) damaged = true;
        // Compared at each event, whatever its type, and before the input is handled: finger
        // positions are fractions of the stage size and need the new one.
        if (const Vec size = window.sizeInPixels(); size != platform.stage.size()) {
            platform.stage.resize(size);
            damaged = true;
        }
        input.handle(event, window.density());
    }

    void runFrame() {
        // Sounds that have ended call back before the frame, so what their handlers change is in
        // this frame's picture.
        mixer.poll();
        platform.runFrame(now());
        window.showHandCursor(platform.pointer.overHandCursor());
        // takeChange() stands first so that it is called even when the window is damaged.
        if (platform.stage.root().takeChange() || damaged) window.show(platform.stage);
        damaged = false;
    }

    // The order matters: the platform asks the window for its sizes and keeps a reference to the
    // mixer, and the input refers to the platform. Destruction runs the other way.
    Window window;
    Mixer mixer;
    Platform platform;
    Input input;
    bool damaged = true; ///< The window has lost its picture.
};

Desktop::Desktop(const char* maker, const char* title, WindowAspect aspectOn)
    : parts_(std::make_unique<Parts>(maker, title, aspectOn)) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
Desktop::~Desktop() = default;

Platform& Desktop::platform() {
    return parts_->platform;
}

// Nothing shows before the next frame, so input can wait for it too, and the loop simply sleeps.
void Desktop::run() {
    Time due = now();
    while (!platform().exitRequested) {
        for (SDL_Event event; SDL_PollEvent(&event);) parts_->handle(event);
        const Time began = now();
        parts_->runFrame();
        // The rate is read anew in each round and must not be 0; 25 frames a second make 40 ms
        // each.
        due = nextFrame(due, began, Time(1000 / platform().frameRate));
        // A late frame leaves a negative rest, which as a Uint32 would be a very long sleep.
        if (const Time rest = due - now(); rest > Time(0)) SDL_Delay(static_cast<Uint32>(rest.count()));
    }
}

} // namespace platform::sdl
