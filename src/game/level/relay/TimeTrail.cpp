/*
 * Hands a relay drive from car to car. `carchanging` frees one car and freezes the others, then
 * `TakeOver` makes it the level's car, sets the new time limit and starts the glide. The camera
 * follows the `Tag` itself during the glide and the new car after it.
 */
#include "game/level/relay/TimeTrail.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {
namespace {

constexpr float kFinishedCarSeconds = 2;
constexpr float kGlideHeight = 10;
constexpr float kGlideArrival = 0.25f;
constexpr float kGlideAcceleration = 0.2f;  ///< Per step.

}  // namespace

Routine Tag::LerpToVehicle(Ref<SceneObject> to) {
    SceneObject& focus = Owner();
    cam->SetTarget(&focus);
    StartRoutine(LerpHeight(cam->height, kGlideHeight));
    for (float speed = 1; std::abs(Length(focus.Position()) - Length(to->Position())) >= kGlideArrival;
         speed += kGlideAcceleration) {
        // The share of the gap that is closed grows: with a delta of 0.02 s the first step closes
        // 2 percent and the eleventh, at speed 3, closes 6 percent.
        const float share = speed * Time::Delta();
        focus.SetPose({Lerp(focus.Position(), to->Position(), share), Slerp(focus.Rotation(), to->Rotation(), share)});
        co_await Seconds(0.01f);
    }
    cam->SetTarget(to);
}

Routine Tag::LerpHeight(float from, float to) { return cam->LerpHeight(from, to); }

void TimeTrail::carchanging(int i) {
    for (int leg = 0; leg < std::ssize(cars); ++leg) {
        const Ref<SceneObject> car = cars[leg];
        if (leg == i) car->SetActive(true);
        car->Require<Rigidbody>().isKinematic = leg != i;
        car->Require<VehicleControl>().SetEnabled(leg == i);
        // The lambda holds its own copy of the `Ref`, since the loop variable is gone when it
        // runs. For leg 0 no car matches.
        if (leg == i - 1) After(kFinishedCarSeconds, [car] { SetShown(car, false); });
        if (leg == i) TakeOver(leg);
    }
}

void TimeTrail::TakeOver(int leg) {
    GamePlayManager& level = *GamePlayManager::gameManager;
    level.chagecarfortimetrial(*cars[leg]);
    level.timer = 0;
    // Unused time carries over: 12 seconds left and a timer of 30 make a limit of 42. `timers`
    // needs an entry for each car, or `at` throws.
    level.maxTimeInSeconds = level.timeRemaining + timers.at(leg);
    cam->startUpdatingCamera = true;
    tag->StartRoutine(tag->LerpToVehicle(cars[leg]));
}

Routine TimeTrail::startupdatingin() {
    Log::Debug("Releasing the camera in {} s", time);
    co_await Seconds(time);
    cam->startUpdatingCamera = true;
}

}  // namespace tarnhill
