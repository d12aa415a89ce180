#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// A pedal's look in the very first level: the brake is hidden, and the accelerator's animator draws attention to it
/// until it is pressed.
class DrivingButtons : public Component {
public:
    bool isAcce = false;
    bool isBrake = false;
    bool isPressed = false;
    bool blinked = false;  ///< Has been pressed at least once.

    /// For the pedal's pointer-down and pointer-up events.
    void isDown();
    void isUp() { isPressed = false; }

private:
    void OnStart() override;
    void StopDrawingAttention();
};

}  // namespace tarnhill
