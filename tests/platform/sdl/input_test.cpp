/*
 * Feeds hand-made SDL events to an Input and checks what arrives on the platform's stage. A board
 * that fills the stage logs pointer and gesture events, while keys and keyUps record the key
 * signals. Zoom and rotation are looked for after runFrame, since they are judged once a frame;
 * clicks, swipes and keys are expected as soon as the event is handled.
 */
#include "platform/sdl/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/event_log.h"
#include "support/recording_audio.h"

namespace platform::sdl {
namespace {

using enum EventType;

constexpr SDL_TouchID kScreen = 7;
constexpr SDL_TouchID kTouchpad = 8;

/// A window of 1024 pixels square, with two pixels to the mouse's unit.
class InputTest : public testing::Test {
protected:
    InputTest() {
        platform.touchInput = TouchInput::Gestures;
        const auto board =
            platform.stage.root().make<Container>("b", Drawing().fill(outline({{}, kSize}), {}));
        log.watch(*board, {Press, Release, Click, RollOut, TouchEnd, Zoom, Rotate, Swipe});
        platform.stage.keyDown.listen([this](const KeyEvent& event) { keys.push_back(event.key); });
        platform.stage.keyUp.listen([this](const KeyEvent&) { ++keyUps; });
    }

    // The 2 is the number of pixels to the mouse's unit: a button event at (30, 40) arrives at
    // (60, 80).
    void send(const SDL_Event& event) { input.handle(event, 2); }

    void finger(Uint32 type, SDL_FingerID id, float x, float y, Uint32 time = 0,
                SDL_TouchID device = kScreen) {
        // SDL gives finger positions as fractions of the window, so the pixels that the tests use
        // are divided by its size.
        send({.tfinger = {type, time, device, id, x / 1024, y / 1024, 0, 0, 1, 0}});
    }

    void button(Uint32 type, Uint32 mouse = 0, Uint8 which = SDL_BUTTON_LEFT) {
        // SDL's own field called which holds the mouse, and that is the parameter mouse here; the
        // parameter which is the button. The state stays 0, so down and up differ only by the
        // type.
        send({.button = {type, 0, 0, mouse, which, 0, 1, 0, 30, 40}});
    }

    void key(SDL_Keycode code, Uint16 modifiers = 0, Uint8 repeat = 0) {
        send({.key = {
                  SDL_KEYDOWN, 0, 0, SDL_PRESSED, repeat, 0, 0, {SDL_SCANCODE_UNKNOWN, code, modifiers, 0}}});
    }

    void window(Uint8 what) { send({.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}}); }

    static constexpr Vec kSize{1024, 1024};
    vexlor::test::RecordingAudio audio;
    // The platform takes the audio and the input takes the platform, so they must be declared in
    // this order. Input asks the function whether a touch device is a screen; only kScreen is.
    Platform platform{{}, kSize, audio, 1};
    Input input{platform, [](SDL_TouchID id) { return id == kScreen; }};
    vexlor::test::EventLog log;
    std::vector<Key> keys;
    int keyUps = 0;
};

TEST_F(InputTest, TheLeftButtonClicksInPixelsWithTheHeldModifiers) {
    key(SDLK_LSHIFT, KMOD_LSHIFT | KMOD_RCTRL | KMOD_NUM);
    button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN);
    button(SDL_MOUSEBUTTONUP);
    EXPECT_EQ(log.take(), "press:b release:b click:b");
    EXPECT_EQ(log.last.position, (Vec{60, 80}));
    EXPECT_EQ(log.last.modifiers, (Modifiers{.ctrl = true, .shift = true}));
}

TEST_F(InputTest, LosingTheFocusOrThePointerLeavesNothingHeld) {
    for (const Uint8 loss : {SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_LOST}) {
        key(SDLK_LCTRL, KMOD_LCTRL);
        button(SDL_MOUSEBUTTONDOWN);
        window(loss);
        button(SDL_MOUSEBUTTONUP);
        // The loss ends the press without a click and takes the pointer off the board. The
        // button's later release then finds nothing held and logs nothing.
        EXPECT_EQ(log.take(), "press:b rollout:b");
    }
    EXPECT_EQ(platform.pointer.modifiers, Modifiers{});
    // The helper only ever sends key-down events, so this one key-up was made by Input itself.
    EXPECT_EQ(keyUps, 1);
}

TEST_F(InputTest, OneFingerIsThePointerOnce) {
    // Neither the touchpad's finger nor the mouse events that SDL derives from touches may count,
    // or the one tap would press twice.
    finger(SDL_FINGERDOWN, 5, 100, 100, 0, kTouchpad);
    button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 1, 256, 512);
    button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 1, 256, 512);
    EXPECT_EQ(log.take(), "press:b release:b click:b touchend:b");
    EXPECT_EQ(log.last.position, (Vec{256, 512}));
}

TEST_F(InputTest, TwoFingersZoomAndRotateAndNeverClick) {
    log.watch(platform.stage.root(), {Release});
    finger(SDL_FINGERDOWN, 1, 500, 500);
    finger(SDL_FINGERDOWN, 2, 600, 500);
    // The second finger ends the press on the root, which shows as a bare "release:", so the board
    // gets no click.
    EXPECT_EQ(log.take(), "press:b release: touchend:b");

    // The distance between the fingers grows from 100 to 150, which is a scale of 1.5.
    finger(SDL_FINGERMOTION, 2, 650, 500);
    platform.runFrame({});
    EXPECT_EQ(log.take(), "zoom:b");
    EXPECT_EQ(log.last.scale, (Vec{1.5, 1.5}));
    // The line from finger 1 to finger 2 turns from (150, 0) to (0, 150): a quarter turn at the
    // same length, so there is no zoom.
    finger(SDL_FINGERMOTION, 2, 500, 650);
    platform.runFrame({});
    EXPECT_EQ(log.take(), "rotate:b");
    EXPECT_DOUBLE_EQ(log.last.rotation, 90);

    // After the first motion alone the line is (-20, 150), which would be a small rotation. After
    // both it is (0, 150) again, so fingers have to be compared once a frame and not at each
    // event.
    finger(SDL_FINGERMOTION, 1, 520, 500);
    finger(SDL_FINGERMOTION, 2, 520, 650);
    platform.runFrame({});
    EXPECT_EQ(log.take(), "") << "sliding together is neither";

    finger(SDL_FINGERUP, 2, 500, 650);
    // Finger 1 ends 400 to the right of where it went down, yet a touch that had a second finger
    // must not swipe.
    finger(SDL_FINGERUP, 1, 900, 500);
    EXPECT_EQ(log.take(), "");
}

TEST_F(InputTest, OnlyAQuickLongHorizontalStrokeSwipes) {
    int direction = 0;
    platform.stage.root().on(Swipe, [&](const Event& event) { direction = event.direction; });
    const struct {
        float dx, dy;
        Uint32 time;
        int direction;
    } strokes[] = {
        {300, 20, 200, 1}, {-300, 0, 200, -1}, {300, 0, 900, 0}, {50, 0, 50, 0}, {300, 300, 200, 0}};
    for (const auto& stroke : strokes) {
        direction = 0;
        finger(SDL_FINGERDOWN, 1, 500, 500, 1000);
        finger(SDL_FINGERUP, 1, 500 + stroke.dx, 500 + stroke.dy, 1000 + stroke.time);
        EXPECT_EQ(direction, stroke.direction) << stroke.dx << ' ' << stroke.dy << ' ' << stroke.time;
    }
}

TEST_F(InputTest, KeysRepeatExceptBack) {
    for (const SDL_Keycode code : {SDLK_KP_PLUS, SDLK_AC_BACK}) {
        key(code);
        key(code, 0, 1);
    }
    key(SDLK_MENU);
    EXPECT_EQ(keys, (std::vector{Key::NumpadPlus, Key::NumpadPlus, Key::Back, Key::Menu}));
}

} // namespace
} // namespace platform::sdl
