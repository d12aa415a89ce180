#pragma once

namespace tarnhill::Theme {

/// Adds the object, kept across loads, that shows the device's alerts and toasts above everything else.
void CreateDeviceOverlay();

}  // namespace tarnhill::Theme
