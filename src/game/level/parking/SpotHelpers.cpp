/*
 * Takes the car over in an auto-park bay, moves a spot for authorised cars and drives the map
 * camera. The auto-park physics step captures the car, slides it along its heading, then decides
 * whether to let go. Capture and release have to stay paired through `isAllChecked`, or the player
 * is left without control.
 */
#include "game/level/parking/SpotHelpers.h"

#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugDraw.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/parking/MainParker.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

Vec3 AutoParking::TargetparkingPos() const {
    const SceneObject& car = PlayerCar()->Owner();
    Vec3 target;
    if (LinePlaneIntersection(target, car.Position(), car.Forward(), Owner().Right(), Owner().Position()))
        return target;
    // A car heading exactly parallel to the middle line has no crossing point, so the spot's world
    // x stands in.
    return {Owner().Position().x, car.Position().y, car.Position().z};
}

bool AutoParking::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                        Vec3 planePoint) {
    intersection = {};
    const float denominator = Dot(lineVec, planeNormal);
    if (denominator == 0) return false;
    // The division stretches the distance across to the plane into distance along the heading: 3
    // across at 60 degrees to the plane's normal is 3 / 0.5 = 6. `lineVec` must have unit length
    // for this.
    intersection = linePoint + SetVectorLength(lineVec, Dot(planePoint - linePoint, planeNormal) / denominator);
    return true;
}

void AutoParking::OnEnable() { mp = Sibling<MainParker>(); }

void AutoParking::OnDisable() {
    // A passed spot is switched off with the car still in its hands.
    if (std::exchange(isAllChecked, false) && captured) captured->StartVehicle();
}

void AutoParking::OnPhysicsStep() {
    VehicleControl* car = PlayerCar();
    if (!mp || !car) return;
    const float alignment = Dot(Owner().Right(), car->Owner().Forward());
    if (alignment > 0 && mp->checks >= 2 && !isAllChecked) {
        car->StopVehicle();
        captured = car;
        isAllChecked = true;
    }
    if (isAllChecked) {
        const Vec3 position = car->Owner().Position();
        const Vec3 target = TargetparkingPos();
        if (Distance(position, target) > distanceFromParkingSpot) {
            // With the default damping and a step of 0.02 seconds, this covers 1 percent of what
            // remains.
            car->MoveVehicleToPosition(Lerp(position, target, VehicleMovinDamping * Time::Delta()));
        }
    }
    // Turning away or losing the last contact gives the car back; an alignment of exactly 0 with a
    // contact left changes nothing.
    if (alignment < 0 || mp->checks == 0) {
        isAllChecked = false;
        car->StartVehicle();
    }
}

void AutoParking::OnFrame() {
    if (DebugDraw::IsEnabled() && PlayerCar()) DebugDraw::Box(TargetparkingPos(), Vec3{0.5f}, Color{0, 1, 1});
}

void AuthorizedVehicle_Check::OnTriggerEnter(Collider& other) {
    const Cars* car = GamePlayManager::gameManager ? GamePlayManager::gameManager->curCar.Get() : nullptr;
    if (!other.HasTag(Tags::kCar) || !car || !car->isAutorizedVehicle) return;
    parkingSpot->SetLocalPosition(parkingSpotPosition);
    parkingSpot->SetLocalEulerAngles(parkingSpotRotation);
}

void Map::OnStart() {
    if (auto* car = Scenes::FindComponent<VehicleControl>()) player = car->Owner();
}

void Map::OnFrame() {
    if (!player) return;
    playerCam->SetPosition({player->Position().x, playerCam->Position().y, player->Position().z});
    // The heading is kept, while a pitch of 90 lays the mark flat.
    playerMark->SetEulerAngles({90, playerMark->EulerAngles().y, 0});
}

}  // namespace tarnhill
