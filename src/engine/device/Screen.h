#pragma once

#include "engine/core/Math.h"

/// The drawable area of the window, in pixels.
namespace tarnhill::Screen {

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
inline float Aspect() { return Size().x / Size().y; }
inline bool IsLandscape() { return Width() >= Height(); }
float DotsPerInch();

}  // namespace tarnhill::Screen
