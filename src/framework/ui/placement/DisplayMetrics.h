#pragma once

#include "engine/device/Screen.h"

/// The screen's density, and its size in inches.

namespace tarnhill::Vantrel::DisplayMetrics {

/// Assumed when the system reports no density.
inline constexpr float DefaultDpi = 160;

inline bool IsSystemDpiAvailable() { return !Approximately(Screen::DotsPerInch(), 0); }
inline float GetDpi() { return IsSystemDpiAvailable() ? Screen::DotsPerInch() : DefaultDpi; }
inline float GetScale() { return GetDpi() / DefaultDpi; }
inline float GetPhysicalWidth() { return Screen::Size().x / GetDpi(); }
inline float GetPhysicalHeight() { return Screen::Size().y / GetDpi(); }

}  // namespace tarnhill::Vantrel::DisplayMetrics
