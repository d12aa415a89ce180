#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class VehicleControl;

enum class BlinkerType { Left = 0, Right = 1 };

/// One of the HUD's two indicator buttons.
class Blinkers : public Component {
public:
    BlinkerType myType = BlinkerType::Left;
    Ref<Blinkers> otherBlinker;
    Ref<SceneObject> myChild;  ///< The lit picture, which is the button's first child.

    /// The tap: switches this side on for four seconds, or off if it is on.
    void StartBlinker();
    void StopBlinker();
    void UpdateBlinker() {}

private:
    void SwitchCarSide(bool on);
    void Signal(VehicleControl& vehicle, bool on) const;

    Ref<VehicleControl> signalling;  ///< The car on which this side is switched on.
};

}  // namespace tarnhill
