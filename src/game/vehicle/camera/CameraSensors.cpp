/*
 * Turns trigger contacts into changes of the one CarCameras instance. Chaser pauses its following,
 * while CameraDuck sets the distance and glides height and pitch between a low and a normal view.
 * Without an instance the contacts are ignored.
 */
#include "game/vehicle/camera/CameraSensors.h"

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {
namespace {

constexpr float kGlideInterval = 0.025f;
constexpr float kSecondsBetweenDucks = 1.5f;

// Cancels the running glide first, since two on one field would pull against each other. The new
// one starts at the current value, so an interrupted move doesn't jump.
void Restart(Timer& glide, CarCameras& camera, float CarCameras::*field, float to) {
    glide.Cancel();
    glide = camera.StartRoutine(camera.Glide(field, camera.*field, to, kGlideInterval));
}

}  // namespace

void Chaser::OnTriggerEnter(Collider& other) {
    if (CarCameras::instance && other.HasTag(Tags::kWall)) CarCameras::instance->stopCameraUpdate = true;
}

void Chaser::OnTriggerExit(Collider& other) {
    if (CarCameras::instance && other.HasTag(Tags::kWall)) CarCameras::instance->stopCameraUpdate = false;
}

// OnEnable and OnStart can both start this. The later run replaces the glides of the earlier one
// through Restart, so they don't add up.
Routine CameraDuck::ReturnToNormal() {
    co_await Seconds(0.05f);
    if (!CarCameras::instance) co_return;
    Restart(distanceGlide, *CarCameras::instance, &CarCameras::distance, normDistance);
    GlideTo(normHeight, normPitch);
}

void CameraDuck::GlideTo(float height, float pitch) {
    Restart(heightGlide, *CarCameras::instance, &CarCameras::height, height);
    Restart(pitchGlide, *CarCameras::instance, &CarCameras::pitchAngle, pitch);
}

void CameraDuck::OnTriggerEnter(Collider& other) {
    if (!CarCameras::instance || !other.HasTag(Tags::kObstacle)) return;
    ++obstructors;
    // The obstacle is counted above even when this returns, which keeps entries and exits in
    // balance. Taking the permission here limits ducking to once in 1.5 seconds.
    if (!std::exchange(canChangeCam, false)) return;
    CarCameras::instance->distance = duckDistance;
    GlideTo(duckHeight, duckPitch);
    After(kSecondsBetweenDucks, [this] { canChangeCam = true; });
}

void CameraDuck::OnTriggerExit(Collider& other) {
    if (!CarCameras::instance || !other.HasTag(Tags::kObstacle)) return;
    obstructors = std::max(obstructors - 1, 0);
    // With two obstacles near, leaving the first keeps the camera low; only the last one brings it
    // back.
    if (obstructors > 0) return;
    CarCameras::instance->distance = normDistance;
    GlideTo(normHeight, normPitch);
}

}  // namespace tarnhill
