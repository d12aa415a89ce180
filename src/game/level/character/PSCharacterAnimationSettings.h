#pragma once

#include "engine/core/Component.h"
#include "game/level/character/CharacterTypes.h"

namespace tarnhill {

/// Beside a spot's `MainParker`: what the driver figure does there and where it stands. A bay runs along its
/// object's right axis, so its two sides lie along the forward axis.
class PSCharacterAnimationSettings : public Component {
public:
    VehicleSide Entry_Exit_side = VehicleSide::LEFT;  ///< `RIGHT` is towards the object's forward axis.
    ParkingType parkType = ParkingType::NONE;
    float CAR_distanceFromSpot = 1.5f;
    float UpDistance = 0.1f;
    Ref<SceneObject> CarParking;  ///< Shown for anything but a bus.
    Ref<SceneObject> BusParking;
    Ref<Collider> CharCollider;   ///< Stands where the figure waits; enabled only on `ENTER` spots.
    LayerMask mask = kAllLayers;  ///< What counts as ground.

    /// The world point where the figure stands. Moves `CharCollider` there.
    Vec3 EntryExitPos();
    /// The ground below a point, both in the spot's frame; the point itself when there is no ground.
    Vec3 GetGroundHitPoint(Vec3 point) const;
    void SetOnGround();
    void SetParkingByCategory();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace tarnhill
