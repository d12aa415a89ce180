#pragma once

#include "engine/core/Math.h"

/// The drawable area of the window, in pixels.
namespace tarnhill::Screen {

/// The size for which an interface is laid out; a canvas scales it to fit the screen.
inline constexpr Vec2 kReferenceSize{1280, 720};

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
inline float Aspect() { return Size().x / Size().y; }
inline bool IsLandscape() { return Width() >= Height(); }
float DotsPerInch();

}  // namespace tarnhill::Screen
