/*
 * Turns SDL events into calls of InputFeed, with keys named by their place and positions in pixels
 * from the bottom left corner. HandleEvent picks the handler by event type, and the handlers drop
 * the events that SDL makes up for one pointing device from another, so that a tap or click isn't
 * fed twice. The rest asks SDL about touch screens and switches text input and the accelerometer
 * on.
 */
#include "engine/input/Platform.h"

#include <SDL.h>

#include <optional>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace tarnhill {
namespace {

/// Finger numbers of the touch screen stay below those that the toolkit gives to keys.
constexpr int kFingerIdRange = 1000;

// Counts on letters and digits standing in `Key` without gaps, in SDL's order.
Key KeyAfter(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

std::optional<Key> KeyOf(SDL_Scancode code) {
    // Digit0 is listed by itself because SDL puts 0 after 9, while `Key` has it before 1.
    static constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_RCTRL, Key::RightControl},
        {SDL_SCANCODE_LALT, Key::LeftAlt},
        {SDL_SCANCODE_RALT, Key::RightAlt},
    };
    // SDL_SCANCODE_C is 2 past A and so gives Key::C.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    for (const auto& [scancode, key] : kNamedKeys) {
        if (scancode == code) return key;
    }
    return std::nullopt;
}

/// From shares of the window, counted from its top left corner.
Vec2 ToScreen(float x, float y) { return Vec2{x, 1 - y} * Screen::Size(); }

/// Window coordinates aren't pixels on a dense display.
Vec2 MouseToScreen(Uint32 windowId, int x, int y) {
    // Shares of the window make up for the density: x = 200 in a window 800 wide is 0.25, which is
    // pixel 400 on a screen of 1600. Without the window, the coordinates are taken as pixels.
    glm::ivec2 size = Screen::Size();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    return ToScreen(static_cast<float>(x) / size.x, static_cast<float>(y) / size.y);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.scancode);
    const bool held = event.state == SDL_PRESSED;
    // SDL sends no text for a backspace. This stands before the test for repeats, so that holding
    // the key goes on deleting.
    if (key == Key::Backspace && held) InputFeed::TypeText("\b");
    // A repeat mustn't press a key again that ReleaseAll has released.
    if (key && !event.repeat) InputFeed::SetKey(*key, held);
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const int button = event.button == SDL_BUTTON_LEFT     ? 0
                       : event.button == SDL_BUTTON_RIGHT  ? 1
                       : event.button == SDL_BUTTON_MIDDLE ? 2
                                                           : -1;
    // Other buttons arrive as -1, which SetMouseButton ignores.
    InputFeed::SetMouseButton(button, event.state == SDL_PRESSED, MouseToScreen(event.windowID, event.x, event.y));
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // The cast comes before the remainder, so even a negative id gives 0 to 999 and can't meet
    // kMouseFinger, which is -1. An id of 1003 gives 3.
    const int finger = static_cast<int>(static_cast<Uint64>(event.fingerId) % kFingerIdRange);
    const Vec2 position = ToScreen(event.x, event.y);
    // A lift goes through FingerMove too, so that the finger ends where it left the screen.
    event.type == SDL_FINGERDOWN ? InputFeed::FingerDown(finger, position) : InputFeed::FingerMove(finger, position);
    if (event.type == SDL_FINGERUP) InputFeed::FingerUp(finger);
}

/// The sensor gives the force that holds the device up, in the axes of its upright position.
void HandleSensor(const SDL_SensorEvent& event) {
    // A device at rest and upright reports about +9.8 on y, which becomes -1: gravity points down.
    Vec3 gravity = Vec3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY;
    const SDL_DisplayOrientation orientation = SDL_GetDisplayOrientation(0);
    // The sensor's axes stay with the device when the picture turns. In landscape, gravity along
    // the device's -x becomes (0, -1, 0), down on the screen.
    if (orientation == SDL_ORIENTATION_LANDSCAPE) gravity = {-gravity.y, gravity.x, gravity.z};
    if (orientation == SDL_ORIENTATION_LANDSCAPE_FLIPPED) gravity = {gravity.y, -gravity.x, gravity.z};
    InputFeed::SetAcceleration(gravity);
}

}  // namespace

void InputFeed::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return TypeText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event.button);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return MoveMouse(MouseToScreen(event.motion.windowID, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            // Sideways scrolling counts as well, with its sign turned: one notch to the right is
            // -1.
            return Scroll(event.wheel.preciseY - event.wheel.preciseX);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger);
        case SDL_SENSORUPDATE:
            return HandleSensor(event.sensor);
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus may not arrive, and keys
            // would stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
    }
}

bool InputPlatform::HasTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        // Only direct devices count, as a trackpad also shows up as a touch device.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

void InputPlatform::ShowKeyboard(bool shown) {
    // Without SDL's video part there is no text input to switch, so the call does nothing.
    if (SDL_WasInit(SDL_INIT_VIDEO)) shown ? SDL_StartTextInput() : SDL_StopTextInput();
}

void InputPlatform::StartAccelerometer() {
    // On failure no reading arrives, and the steering keys go on tilting.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

}  // namespace tarnhill
