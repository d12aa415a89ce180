/*
 * Each frame this component looks for a pick-up, then moves the body if it is held. The pick-up
 * fixes two values, the depth from the camera and the gap between mouse and body. Carry builds its
 * target from both until the button is released.
 */
#include "tools/Nl_DragObject.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace tarnhill {
namespace {

constexpr int kRightButton = 1;
constexpr float kDegreesPerSecond = 100;

}  // namespace

void Nl_DragObject::OnStart() { rigidboy = Owner().Require<Rigidbody>(); }

void Nl_DragObject::OnFrame() {
    if (!Cam) Cam = Camera::Main();
    if (!Cam) return;
    if (Input::KeyHeld(Key::LeftAlt) && Input::MouseButtonDown(kRightButton) && IsUnderMouse()) {
        distanceZ = Distance(Cam->Owner().Position(), Owner().Position());
        // MousePoint reads distanceZ, so the depth has to be set first. Without the gap, the
        // body's position would jump to the pointer.
        offset = rigidboy->Position() - MousePoint();
        rigidboy->Halt();
        SetTaken(true);
    }
    if (isTaken) Carry();
}

bool Nl_DragObject::IsUnderMouse() const {
    const std::optional<RaycastHit> hit = Physics::Raycast(Cam->ScreenPointToRay(Input::PointerPosition()));
    return hit && hit->collider->AttachedBody() == rigidboy.Get();
}

Vec3 Nl_DragObject::MousePoint() const { return Cam->ScreenToWorldPoint({Input::PointerPosition(), distanceZ}); }

void Nl_DragObject::SetTaken(bool taken) {
    isTaken = taken;
    rigidboy->useGravity = !taken;
    rigidboy->constraints = taken ? Constraints::FreezeRotation : Constraints::None;
}

void Nl_DragObject::Carry() {
    // Releasing the button ends the carry even with Alt still down. Alt is needed for picking up
    // and turning, not for holding.
    if (!Input::MouseButtonHeld(kRightButton)) return SetTaken(false);
    rigidboy->MovePosition(MousePoint() + offset);
    const Vec3 turn{Input::Axis("Vertical"), Input::Axis("Horizontal"), 0};
    if (Input::KeyHeld(Key::LeftAlt) && turn != Vec3{}) Owner().Rotate(turn * kDegreesPerSecond * Time::Delta());
}

}  // namespace tarnhill
