/*
 * Queues fed touches, keys, text and scrolling as functions and applies them in order, so that
 * game code reads one settled state for the whole frame. A change that would hide an earlier one
 * of the same frame gives false and stays at the front of the queue, with all later ones behind
 * it, until the next frame. The query functions only read the result. BeginFrame has to run once a
 * frame, before anything reads the input, as it also clears what lasts a single frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/core/PerLaunch.h"
#include "engine/core/Time.h"
#include "engine/input/BackKeyCapture.h"
#include "engine/input/Platform.h"

namespace tarnhill {
namespace {

constexpr int kMouseButtonCount = 3;
constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kWheelAxisPerNotch = 0.1f;
constexpr float kKeyTilt = 0.71f;      // g: just enough for full lock
// From level to full lock takes 0.71 / 1.5, or about 0.47 seconds.
constexpr float kKeyTiltSpeed = 1.5f;  // g a second

// Each switch changes at most once a frame. A press and a release fed together are therefore seen
// in two frames, `down` in the first and `up` in the second.
template <std::size_t Count>
struct Switches {
    std::bitset<Count> held, down, up;

    /// False when the switch has already changed in this frame.
    bool Set(std::size_t index, bool on) {
        // Setting the state it already has counts as done, so a repeat neither marks a change nor
        // holds up the queue.
        if (held[index] == on) return true;
        if (down[index] || up[index]) return false;
        held[index] = on;
        (on ? down : up).set(index);
        return true;
    }
    // `held` stays as it is, since it outlasts the frame.
    void BeginFrame() {
        down.reset();
        up.reset();
    }
};

struct State {
    /// In the order fed. A change that gives false must wait for the next frame, and all later ones with it.
    std::deque<std::function<bool(State&)>> pending;
    // The front one drives the pointer, so the order must be kept when touches are added or
    // removed.
    std::vector<Touch> touches;
    Switches<static_cast<std::size_t>(Key::Count)> keys;
    Switches<kMouseButtonCount> mouseButtons;
    Vec2 pointer;
    Vec2 pointerDelta;
    float scroll = 0;
    std::string typed;
    // Empty until the first reading; until then the keys stand in through `keyTilt`.
    std::optional<Vec3> sensor;
    float keyTilt = 0;
    bool keyboardUsed = false;
    bool developmentMode = false;
    bool textEntry = false;

    // The result points into `touches` and is good only until a touch is added or removed.
    Touch* Find(int fingerId) {
        auto match = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return match == touches.end() ? nullptr : &*match;
    }
    // Adds to the delta, so that several moves in one frame sum up. Code that places the pointer
    // without a movement sets `pointer` directly.
    void MovePointer(Vec2 position) {
        pointerDelta += position - pointer;
        pointer = position;
    }
};

PerLaunch<State> state;

std::size_t IndexOf(Key key) { return static_cast<std::size_t>(key); }
// The range check also guards the bitsets, whose index operator checks nothing.
bool IsButton(int button) { return state->developmentMode && button >= 0 && button < kMouseButtonCount; }

// Opposite keys cancel out: Left with D gives 1 - 1 = 0. Two keys of the same side still count
// once, so Right with D gives 1.
float KeyAxis(Key less, Key alsoLess, Key more, Key alsoMore) {
    using Keyboard::IsHeld;
    return static_cast<float>((IsHeld(more) || IsHeld(alsoMore)) - (IsHeld(less) || IsHeld(alsoLess)));
}
float HorizontalKeys() { return KeyAxis(Key::Left, Key::A, Key::Right, Key::D); }

void Feed(std::function<bool(State&)> change) { state->pending.push_back(std::move(change)); }

// A touch that began in this frame can't end in it, so the caller has to wait. One that is over
// keeps its phase: a canceled touch doesn't turn into an ended one.
bool EndTouch(Touch& touch, TouchPhase phase) {
    if (touch.phase == TouchPhase::Began) return false;
    if (!touch.IsOver()) touch.phase = phase;
    return true;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return state->touches; }
bool Input::PointerDown() { return TouchCount() > 0 && Touches().front().phase == TouchPhase::Began; }
bool Input::PointerHeld() { return TouchCount() > 0 && !Touches().front().IsOver(); }
bool Input::PointerUp() { return TouchCount() > 0 && Touches().front().IsOver(); }
Vec2 Input::PointerPosition() { return state->pointer; }
Vec2 Input::PointerDelta() { return state->pointerDelta; }
float Input::ScrollDelta() { return state->scroll; }
// Goes through `Keyboard` and not `KeyDown`, which is false outside development mode.
bool Input::BackPressed() { return Keyboard::WentDown(Key::Escape) && !BackKeyCapture::IsCaptured(); }
bool Input::HasKeyboard() { return state->keyboardUsed || !InputPlatform::HasTouchScreen(); }

Vec3 Input::Acceleration() {
    const float tilt = state->keyTilt;
    return state->sensor.value_or(Vec3{tilt, -std::sqrt(1 - tilt * tilt), 0});
}

bool Input::KeyDown(Key key) { return state->developmentMode && Keyboard::WentDown(key); }
bool Input::KeyHeld(Key key) { return state->developmentMode && Keyboard::IsHeld(key); }
bool Input::KeyUp(Key key) { return state->developmentMode && state->keys.up[IndexOf(key)]; }
bool Input::MouseButtonDown(int button) { return IsButton(button) && state->mouseButtons.down[button]; }
bool Input::MouseButtonHeld(int button) { return IsButton(button) && state->mouseButtons.held[button]; }
bool Input::MouseButtonUp(int button) { return IsButton(button) && state->mouseButtons.up[button]; }

float Input::Axis(std::string_view name) {
    if (name == "Mouse X") return state->pointerDelta.x * kMouseAxisPerPixel;
    if (name == "Mouse Y") return state->pointerDelta.y * kMouseAxisPerPixel;
    if (name == "Mouse ScrollWheel") return state->scroll * kWheelAxisPerNotch;
    if (!state->developmentMode) return 0;
    if (name == "Horizontal") return HorizontalKeys();
    if (name == "Vertical") return KeyAxis(Key::Down, Key::S, Key::Up, Key::W);
    // An unknown name reads as 0.
    return name == "Jump" && KeyHeld(Key::Space) ? 1 : 0;
}

bool Input::ButtonDown(std::string_view name) {
    const auto anyDown = [](std::initializer_list<Key> keys) { return std::ranges::any_of(keys, KeyDown); };
    if (name == "Horizontal") return anyDown({Key::Left, Key::A, Key::Right, Key::D});
    if (name == "Vertical") return anyDown({Key::Down, Key::S, Key::Up, Key::W});
    return name == "Jump" && KeyDown(Key::Space);
}

void InputFeed::FingerDown(int fingerId, Vec2 position) {
    Feed([=](State& s) {
        // A finger that has just ended stays listed for this frame, so a new press with its number
        // waits until BeginFrame removes it. A second press of a finger that is still down is
        // dropped.
        if (const Touch* earlier = s.Find(fingerId)) return !earlier->IsOver();
        // The first finger puts the pointer in place without a delta, so that touching a distant
        // spot isn't taken for a drag.
        if (s.touches.empty()) s.pointer = position;
        s.touches.push_back({fingerId, TouchPhase::Began, position, {}});
        return true;
    });
}

void InputFeed::FingerMove(int fingerId, Vec2 position) {
    Feed([=](State& s) {
        Touch* touch = s.Find(fingerId);
        // Comes before the wait below, so that a move to the same place doesn't hold up the queue.
        if (!touch || touch->IsOver() || touch->position == position) return true;
        // Moving now would overwrite `Began` before anyone has seen it.
        if (touch->phase == TouchPhase::Began) return false;
        touch->phase = TouchPhase::Moved;
        touch->delta += position - touch->position;
        touch->position = position;
        if (touch == &s.touches.front()) s.MovePointer(position);
        return true;
    });
}

void InputFeed::FingerUp(int fingerId) {
    Feed([=](State& s) {
        Touch* touch = s.Find(fingerId);
        return !touch || EndTouch(*touch, TouchPhase::Ended);
    });
}

void InputFeed::MoveMouse(Vec2 position) {
    Feed([=](State& s) {
        // While the button is held, the mouse is a finger and moves the pointer through FingerMove
        // below. With the button up, that call finds no finger and does nothing.
        if (s.touches.empty()) s.MovePointer(position);
        return true;
    });
    FingerMove(kMouseFinger, position);
}

void InputFeed::SetMouseButton(int button, bool held, Vec2 position) {
    if (button < 0 || button >= kMouseButtonCount) return;
    state->keyboardUsed = true;
    Feed([=](State& s) { return s.mouseButtons.Set(button, held); });
    if (button == 0) held ? FingerDown(kMouseFinger, position) : FingerUp(kMouseFinger);
}

void InputFeed::SetKey(Key key, bool held) {
    // Escape may be the back key of a device without a keyboard, so it proves nothing.
    state->keyboardUsed |= key != Key::Escape;
    Feed([=](State& s) { return s.keys.Set(IndexOf(key), held); });
}

// Both are fed at once, but the release waits for the frame after the press.
void InputFeed::PressBack() {
    SetKey(Key::Escape, true);
    SetKey(Key::Escape, false);
}

void InputFeed::TypeText(std::string_view text) {
    Feed([typed = std::string(text)](State& s) {
        s.typed += typed;
        return true;
    });
}

void InputFeed::Scroll(float notches) {
    Feed([=](State& s) {
        s.scroll += notches;
        return true;
    });
}

// Skips the queue: a reading replaces the one before it and has no phase to preserve.
void InputFeed::SetAcceleration(Vec3 gravity) { state->sensor = gravity; }

void InputFeed::ReleaseAll() {
    Feed([](State& s) {
        bool done = true;
        // `&=` doesn't stop at the first refusal, so all that can be released now is. The whole
        // change then runs again in the next frame for the rest, and finds the others done.
        for (Touch& touch : s.touches) done &= EndTouch(touch, TouchPhase::Canceled);
        for (std::size_t key = 0; key < s.keys.held.size(); ++key) done &= s.keys.Set(key, false);
        for (int button = 0; button < kMouseButtonCount; ++button) done &= s.mouseButtons.Set(button, false);
        return done;
    });
}

void InputFeed::SetDevelopmentMode(bool enabled) { state->developmentMode = enabled; }

void InputFeed::BeginFrame() {
    State& s = state;
    // Goes before the flush, so that a waiting press can use the number of a finger that has
    // ended.
    std::erase_if(s.touches, [](const Touch& touch) { return touch.IsOver(); });
    // Leaving `Began` here is what lets waiting moves and releases through.
    for (Touch& touch : s.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};
    // When the first finger has gone, the next one takes over the pointer without a delta.
    if (!s.touches.empty()) s.pointer = s.touches.front().position;
    s.keys.BeginFrame();
    s.mouseButtons.BeginFrame();
    s.pointerDelta = {};
    s.scroll = 0;
    s.typed.clear();
    // Follows the clearing, which would otherwise wipe the changes taken in here.
    Flush();
    // Follows the flush, so that keys pressed in this frame count. A frame of 0.02 seconds allows
    // a step of 0.03 g.
    s.keyTilt = MoveTowards(s.keyTilt, HorizontalKeys() * kKeyTilt, kKeyTiltSpeed * Time::RealDelta());
}

void InputFeed::Flush() {
    auto& pending = state->pending;
    while (!pending.empty() && pending.front()(state)) pending.pop_front();
}

bool Keyboard::WentDown(Key key) { return state->keys.down[IndexOf(key)]; }
bool Keyboard::IsHeld(Key key) { return state->keys.held[IndexOf(key)]; }
const std::string& Keyboard::TypedText() { return state->typed; }
bool Keyboard::IsTextEntryActive() { return state->textEntry; }

void Keyboard::SetTextEntry(bool active) {
    state->textEntry = active;
    InputPlatform::ShowKeyboard(active);
}

}  // namespace tarnhill
