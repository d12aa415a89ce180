#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class VehicleControl;

/// Grafts a new display model onto a car rig. Rig and model each have the children "Body" and "Wheels", whose parts
/// are found by name. Add it before the rig's `VehicleControl`, so that the wheels are set up at the new ones.
class PlayerCarIntegration : public Component {
public:
    Ref<SceneObject> newCar;  ///< What is left of it is destroyed.

    /// Removes the four wheel colliders that came with the model, and then this component.
    void DestroyWheels();

private:
    void OnCreate() override;
    static void GraftLamps(VehicleControl& vehicle, SceneObject& oldBody, SceneObject& newBody);
};

}  // namespace tarnhill
