/*
 * Moves two followers in the late frame: one stays over the chase camera, the other circles the
 * car as the pointer drags it. Both do nothing without a target. Orbit first sets the pose from
 * its angles and only then casts the ray, because the ray checks the new position.
 */
#include "game/vehicle/camera/CameraFollowers.h"

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {

void CamFollw::OnStart() {
    if (CarCameras::instance) _target = CarCameras::instance->Owner();
}

void CamFollw::OnLateFrame() {
    if (!_target) return;
    // Only the ground position is copied; the object keeps its own height.
    Owner().SetPosition(Flat(_target->Position()) + kUp * Owner().Position().y);
    if (isCompass) Owner().SetRotation(_target->Rotation());
}

void Orbit::OnStart() {
    x = Owner().EulerAngles().y;
    y = Owner().EulerAngles().x;
}

void Orbit::OnLateFrame() {
    if (!player) {
        player = Scenes::FindWithTag(Tags::kCar);
        return;
    }
    if (Input::PointerHeld()) Drag();
    const Ray toCamera{player->Position(), Normalized(Owner().Position() - player->Position())};
    // The ray starts at the car, so the player's layer is left out or the car would block its own
    // view. The close-up distance is negative, hence the absolute value.
    if (const auto hit = Physics::Raycast(toCamera, std::abs(distance), ~MaskOf(Layers::kPlayer));
        hit && hit->distance > 0) {
        Owner().SetPosition(hit->point);
    }
}

void Orbit::Drag() {
    constexpr float kAxisScale = 0.02f, kCloseUpDistance = -1;
    x += Input::Axis("Mouse X") * xSpeed * distance * kAxisScale;
    y -= Input::Axis("Mouse Y") * ySpeed * kAxisScale;
    const Quat rotation = Euler(y, x, 0);
    Owner().SetPose({player->Position() - rotation * kForward * distance, rotation});

    if (const Camera* mainCamera = Camera::Main(); mainCamera && Input::MouseButtonHeld(1)) {
        const Vec3 angles = Owner().EulerAngles();
        player->SetEulerAngles({mainCamera->Owner().EulerAngles().x + rotation.x, angles.y, angles.z});
    }
    if (Input::MouseButtonDown(2)) {
        click = !click;
        if (click) curDist = distance;
        // At -1 the camera sits one unit ahead of the car's position instead of behind it. The
        // pose is already set above, so the change shows with the next drag.
        distance = click ? kCloseUpDistance : curDist;
    }
}

}  // namespace tarnhill
