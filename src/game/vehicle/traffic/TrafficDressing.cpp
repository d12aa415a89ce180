/*
 * Ties the traffic spawner to the chase camera, paints traffic cars, rolls their wheels and fills
 * parked-car spots. The components run separately but for one pair: `ParkedCarsContainer`
 * publishes its shared instance on creation, and `GenerateRandomCars` draws from it at start, so
 * the container has to be there first. Painting happens on each enable, so a car switched on again
 * can change its colour.
 */
#include "game/vehicle/traffic/TrafficDressing.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/traffic/TrafficSpawner.h"
#include "framework/core/GameManager.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {

void AssignTrafficToCamera::OnCreate() {
    constexpr int kLastQuietLevel = 3;
    const auto manager = Vantrel::GameManager::Instance();
    const Vantrel::GameItem* level = manager ? manager->Levels().Selected() : nullptr;
    // Without a manager or a selected level the traffic stays on.
    if (level && level->Number() <= kLastQuietLevel) Owner().SetActive(false);
}

void AssignTrafficToCamera::OnStart() {
    if (!CarCameras::instance) return;
    Owner().SetParent(&CarCameras::instance->Owner(), false);
    Owner().SetLocalPosition({});
}

void DynamicRange::OnFrame() {
    if (Input::KeyDown(Key::W)) Owner().Require<TrafficSpawner>().SetMaxDistance(180);
    if (Input::KeyDown(Key::S)) Owner().Require<TrafficSpawner>().SetMaxDistance(80);
}

void RollingWheels::OnStart() {
    // An empty wheel gets an entry too, so that both lists share one index.
    for (const Ref<SceneObject>& wheel : wheels) rests.push_back(wheel ? wheel->LocalRotation() : Quat{});
}

void RollingWheels::OnLateFrame() {
    // Farther than any car rolls in a frame: the car was put somewhere new.
    constexpr float kLongestRoll = 3;
    const Vec3 position = Owner().Position();
    const float rolled = lastPosition ? Dot(position - *lastPosition, Owner().Forward()) : 0;
    lastPosition = position;
    // A jump is skipped once only, as the new position is already stored.
    if (rolled == 0 || std::abs(rolled) > kLongestRoll) return;
    // Arc over radius gives radians: 0.35 m on a 0.35 m wheel is 1, or about 57.3 degrees. Rolling
    // backwards subtracts.
    turned = std::fmod(turned + rolled / radius * kRadToDeg, 360.f);
    const Quat spin = Euler(turned, 0, 0);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (wheels[i]) wheels[i]->SetLocalRotation(spin * rests[i]);
    }
}

void AiColorSwitch::OnEnable() {
    // The upper bound is left out: four paints give `Range(0, 3)`, which draws 0, 1 or 2.
    if (!myMaterials.empty()) SwitchColor(Random().Range(0, static_cast<int>(myMaterials.size()) - 1));
}

void AiColorSwitch::SwitchColor(int num) {
    if (!body) return;
    const MaterialPtr& paint = myMaterials.at(num);
    body->materials.at(myMaterialNumInOrder) = paint;
    if (!myDecalMaterials.empty()) body->materials.at(myDecalMaterialNum) = myDecalMaterials.at(num);
    if (leftDoor) leftDoor->materials.at(leftDoorMaterilNum) = paint;
    if (rightDoor) rightDoor->materials.at(rightDoorMaterialNum) = paint;
}

void ParkedCarsContainer::OnCreate() {
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossLoads();
}

void GenerateRandomCars::OnStart() {
    if (!myCar) return;
    myCar->Destroy();
    myCar = Instantiate(Random().Pick(ParkedCarsContainer::instance->allCars), Owner().GetPose(), &Owner());
}

}  // namespace tarnhill
