#include "framework/ui/placement/PlacementComponents.h"

#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/core/LevelManager.h"

namespace tarnhill::Vantrel {

void AlignScreenBounds::OnStart() {
    const Ref<Camera> camera = Camera::Main();
    const bool isUpper = Border == BorderType::Top || Border == BorderType::Right;
    const int axis = Border == BorderType::Top || Border == BorderType::Bottom ? 1 : 0;
    Vec3 position = Owner().Position();
    position[axis] = camera->ScreenToWorldPoint({isUpper ? Screen::Size() : Vec2{}, 0})[axis] + Offset;
    Owner().SetPosition(position);
}

void CenterInCamera::OnStart() { Owner().SetPosition(Owner().Position() + kForward * Offset.z); }

void CenterInCamera::OnFrame() {
    const Camera* camera = Camera::Main();
    if (camera) Owner().SetPosition({Vec2(camera->Owner().Position() + Offset), Owner().Position().z});
}

void FixedMovement::OnFrame() {
    if (OnlyWhenLevelRunning && !LevelManager::IsAnyLevelRunning()) return;
    Owner().SetPosition(Owner().Position() + Owner().TransformDirection(Speed * Time::Delta()));
}

void FixedRotation::OnFrame() {
    if (OnlyWhenLevelRunning && !LevelManager::IsAnyLevelRunning()) return;
    const Vec3 turn = Vec3{XAngle, YAngle, ZAngle} * Time::Delta();
    if (Space == SpaceType::Self) {
        Owner().Rotate(turn);
    } else {
        Owner().SetRotation(Euler(turn) * Owner().Rotation());
    }
}

void LookAtTransform::OnLateFrame() {
    if (LookAtTansform) Owner().LookAt(LookAtTansform->Position());
}

void MoveWithTransform::OnStart() {
    if (Target) offset = Owner().Position() - Target->Position();
}

void MoveWithTransform::OnPhysicsStep() {
    if (!Target) return;
    const Vec3 position = Owner().Position();
    const Vec3 gap = (Target->Position() + offset - position) * Vec3(!FreezeX, !FreezeY, !FreezeZ);
    Owner().SetPosition(Lerp(position, position + gap, Smoothing * Time::Delta()));
}

void ObjectDestroyer::OnTriggerEnter(Collider& other) { Touch(other.Owner()); }
void ObjectDestroyer::OnCollisionEnter(const Collision& collision) { Touch(collision.Other()); }

void ObjectDestroyer::Touch(SceneObject& other) const {
    if (!DestroyTag.empty() && other.tag != DestroyTag) return;
    SceneObject* victim = DestroyMode == DestroyModeType::DestroyCollidingObject ? &other : other.Parent();
    if (victim) victim->Destroy();
}

Routine LevelOfDetail::CheckRegularly() {
    while (true) {
        Check();
        co_await Seconds(CheckInterval);
    }
}

void LevelOfDetail::Check() const {
    const float distance = Distance(DistanceFrom->Position(), Owner().Position());
    const auto winner =
        std::ranges::find_if(LevelOfDetailEntries, [&](const Entry& entry) { return entry.CutOffDistance > distance; });
    const bool outOfBounds = winner == LevelOfDetailEntries.end();
    if (outOfBounds && !DisableOutOfBounds) return;
    for (const Entry& entry : LevelOfDetailEntries)
        entry.Target->SetActive(!outOfBounds && entry.Target == winner->Target);
}

}  // namespace tarnhill::Vantrel
