#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class MainParker;
class VehicleControl;

/// Beside a `MainParker`. Once the car noses into the bay along the spot's right axis, takes it out of the
/// player's hands and slides it to the bay's middle line.
class AutoParking : public Component {
public:
    float distanceFromParkingSpot = 0.5f;  ///< The slide ends this near the target.
    float VehicleMovinDamping = 0.5f;      ///< The share of the remaining distance covered per second.
    bool isAllChecked = false;             ///< The car has been taken over.

    /// Where the car's own heading line meets the bay's middle line. Needs the player's car.
    Vec3 TargetparkingPos() const;
    static bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                      Vec3 planePoint);
    static Vec3 SetVectorLength(Vec3 vector, float size) { return Normalized(vector) * size; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Ref<MainParker> mp;
    Ref<VehicleControl> captured;
};

/// A zone that moves a spot to another place when an authorised vehicle drives in.
class AuthorizedVehicle_Check : public Component {
public:
    Ref<SceneObject> parkingSpot;
    Vec3 parkingSpotPosition;  ///< Local.
    Vec3 parkingSpotRotation;  ///< Local, in degrees.

    void OnTriggerEnter(Collider& other) override;
};

/// Keeps a top-down map camera above the player's car, and the car's marker lying flat.
class Map : public Component {
public:
    Ref<SceneObject> playerMark;
    Ref<SceneObject> playerCam;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<SceneObject> player;
};

}  // namespace tarnhill
