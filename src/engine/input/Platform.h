#pragma once

#include "engine/core/Math.h"

/// What passes between the input state and the code that talks to the windowing library.
namespace tarnhill {

namespace InputFeed {

inline constexpr int kMouseFinger = -1;
void MoveMouse(Vec2 position);
void SetMouseButton(int button, bool held, Vec2 position);

}  // namespace InputFeed

namespace InputPlatform {

bool HasTouchScreen();
void ShowKeyboard(bool shown);
/// From now on the device's accelerometer, if it has one, reports through window events.
void StartAccelerometer();

}  // namespace InputPlatform
}  // namespace tarnhill
