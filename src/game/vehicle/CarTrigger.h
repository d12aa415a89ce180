#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class VehicleControl;

/// A component on a trigger volume that hears only the player's car.
class CarTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    /// `body` is the car's collider that touches the volume.
    virtual void OnCarEnter(Collider& /*body*/) {}
    virtual void OnCarStay(Collider& /*body*/) {}
    virtual void OnCarExit(Collider& /*body*/) {}
};

bool IsPlayerCar(const Collider& collider);
/// The car that the level drives, or null.
VehicleControl* PlayerCar();
/// The driving model that `body` belongs to, or null.
VehicleControl* CarOf(Collider& body);
/// True when `car` is the car being driven. Otherwise it is looked up again, and the caller skips this contact.
bool KeepCaptured(Ref<VehicleControl>& car);
/// True when the player's car points within about 37 degrees of `direction`.
bool IsCarHeadingAlong(Vec3 direction);

}  // namespace tarnhill
