/*
 * Turns things by dragging, in two ways. MouseOrbitImproved adds pointer movement to a yaw and a
 * pitch and places its owner around a target, or turns a platform instead, and the movement fades
 * slowly after release. DragMouseOrbit turns its own object while the drag lasts. Both get the
 * movement by exchanging the last pointer position for the present one, so they record it at the
 * press, or the first step would jump from where the previous drag ended.
 */
#include "game/garage/showroom/Orbits.h"

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/level/character/VehicleCharacterSettings.h"
#include "game/state/GameConstants.h"

namespace tarnhill {
namespace {

constexpr float kTopDragSpeed = 30;
/// Degrees a second for each unit of drag speed.
constexpr float kYawRate = 6, kPitchRate = -3;
constexpr float kFlickDecay = 0.1f;
constexpr float kSteepestTilt = 30;

}  // namespace

// Corrects by a single turn at most before clamping: 370 becomes 10 and -370 becomes -10.
float MouseOrbitImproved::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

void MouseOrbitImproved::OnStart() {
    negDistance = -kForward * distance;
    // Keeps physics from turning the owner against the script; the constraints it already has are
    // preserved.
    if (auto* body = Sibling<Rigidbody>()) body->constraints = body->constraints | Constraints::FreezeRotation;
    originalPos = Owner().LocalPosition();
    originalRot = Owner().LocalEulerAngles();
}

void MouseOrbitImproved::ResetPos() {
    Owner().SetLocalPosition(originalPos);
    Owner().SetLocalEulerAngles(originalRot);
    // Puts negDistance back to the full distance at once, and stores again the pose that was just
    // restored.
    OnStart();
}

void MouseOrbitImproved::OnFrame() {
    if (!VehicleCharacterSettings::instance) return;
    if (center && rotationCenter) center->SetEulerAngles({0, rotationCenter->EulerAngles().y, 0});
    // Latches at the first press, and until then the owner keeps the pose it started with.
    canRotate |= Input::PointerDown();
    if (!canRotate) return;

    FollowPointer();
    x += delta.x * Time::Delta() * kYawRate;
    y = ClampAngle(y + delta.y * Time::Delta() * kPitchRate, yMinLimit, yMaxLimit);
    negDistance = Lerp(negDistance, -kForward * distance, 2 * Time::Delta());
    // Turning the platform by -x looks the same as moving the camera around it by x.
    if (rotatePlatform) return platform->SetEulerAngles({0, -x, 0});
    const Quat rotation = Euler(y, x, 0);
    Owner().SetPose({rotation * negDistance + target->Position(), rotation});
}

void MouseOrbitImproved::FollowPointer() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) {
        lastPos = pointer;
        pressedOnControl = EventSystem::IsPointerOverInterface(pointer);
    } else if (Input::PointerHeld() && !pressedOnControl && pointer.y > static_cast<float>(Screen::Height() / 5)) {
        // Counts only for a drag that began off the interface, and while the pointer's y is above
        // a fifth of the screen height, such as 200 of 1000.
        delta = (pointer - std::exchange(lastPos, pointer)) * 2.f;
    }
    // Only the sideways speed is limited here; the pitch is held by its angle limits in OnFrame.
    delta.x = Clamp(delta.x, -kTopDragSpeed, kTopDragSpeed);
    // The fade is slow: a frame of 0.02 seconds takes off 0.1 * 0.02, or 0.2 percent of the speed.
    if (Input::TouchCount() == 0 || Input::PointerUp()) delta = Lerp(delta, Vec2{}, kFlickDecay * Time::Delta());
}

bool DragMouseOrbit::IsUnderPointer() const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), kInfinity, kAllLayers);
    return hit && &hit->collider->Owner() == &Owner();
}

void DragMouseOrbit::OnFrame() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) {
        const GameConstants* older = GameConstants::constants;
        // In the CAR_SELECT scene a press anywhere starts the turning; elsewhere it has to hit
        // this object's collider.
        _isRotating |= (older && older->currentScene == GameConstants::Scenes::CAR_SELECT) || IsUnderPointer();
        _mouseReference = pointer;
    }
    if (_isRotating) {
        const Vec2 turn = (pointer - std::exchange(_mouseReference, pointer)) * _sensitivity;
        Vec3 angles = Owner().EulerAngles();
        // A tilt of -10 can be reported as 350, which the clamp below would turn into 30. As a
        // signed angle it is clamped to 0.
        angles.x = DeltaAngle(0, angles.x);
        const Vec3 wanted{Clamp(angles.x - turn.y, 0, kSteepestTilt), angles.y + turn.x, angles.z};
        Owner().SetEulerAngles(Lerp(angles, wanted, smoothing * Time::Delta()));
    }
    if (Input::PointerUp()) _isRotating = false;
}

void DragMouseOrbit::ResetCam() {
    After(1.1f, [this] { Back(); });
}

void DragMouseOrbit::Back() { Scenes::Load(1); }

}  // namespace tarnhill
