#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace tarnhill {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Screen positions are pixels from the bottom left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. The mouse with its primary button held is one finger.
namespace Input {

/// In the order in which they came down. A touch is listed in the frame in which it ends too.
const std::vector<Touch>& Touches();
inline int TouchCount() { return static_cast<int>(Touches().size()); }

/// The primary pointer: the first finger, or the mouse.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
Vec2 PointerPosition();
/// Pixels moved since the last frame.
Vec2 PointerDelta();
/// Notches of the mouse wheel; positive is away from the player.
float ScrollDelta();

/// The device's back key or Escape went down in this frame.
bool BackPressed();
/// Gravity in g, in screen axes: x is positive when the right edge dips. Without a sensor the steering keys tilt.
Vec3 Acceleration();
/// True once a key or the mouse has been used, and from the start on a machine without a touch screen.
bool HasKeyboard();

/// Raw keys, buttons and axes read as released outside development mode.
bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);
/// 0 is the primary button, 1 the secondary and 2 the middle one.
bool MouseButtonDown(int button);
bool MouseButtonHeld(int button);
bool MouseButtonUp(int button);
/// "Horizontal" and "Vertical" (arrows or WASD, -1 to 1) and "Jump" (Space) are raw. "Mouse X" and "Mouse Y" (a
/// tenth of the pointer's movement in pixels) and "Mouse ScrollWheel" work in every mode.
float Axis(std::string_view name);
/// True in the frame that a key of the named axis or button of `Axis` went down, whichever others are held.
bool ButtonDown(std::string_view name);

}  // namespace Input

/// Where input comes from: the window, or a scripted player. What is fed in shows in `Input` from the next frame.
namespace InputFeed {

void HandleEvent(const SDL_Event& event);

/// A finger that is lifted in the frame in which it came down is seen down for one frame.
void FingerDown(int fingerId, Vec2 position);
void FingerMove(int fingerId, Vec2 position);
void FingerUp(int fingerId);
void SetKey(Key key, bool held);
/// Presses and releases the back key.
void PressBack();
void TypeText(std::string_view text);
void Scroll(float notches);
/// Stands in for the sensor from now on.
void SetAcceleration(Vec3 gravity);
/// Cancels every touch and releases every key, as when the app loses the focus.
void ReleaseAll();

void SetDevelopmentMode(bool enabled);
/// Ends the last frame's input and takes in what has been fed since.
void BeginFrame();
/// Takes in what has been fed since `BeginFrame` without starting another frame.
void Flush();

}  // namespace InputFeed

/// The keyboard as the interface toolkit sees it, in every mode. Game code doesn't read it.
namespace Keyboard {

bool WentDown(Key key);
bool IsHeld(Key key);
/// The characters typed in this frame; a backspace is '\b'.
const std::string& TypedText();
/// Shows or hides the on-screen keyboard of a device that has one.
void SetTextEntry(bool active);
bool IsTextEntryActive();

}  // namespace Keyboard
}  // namespace tarnhill
