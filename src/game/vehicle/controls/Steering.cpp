/*
 * Turns drags around the wheel's centre into a limited steering angle, which `GetAngle` offers as
 * a share of the maximum. Pointer events change the angle while the wheel is held; `OnFrame` draws
 * it and, once let go, returns it to zero at a steady speed.
 */
#include "game/vehicle/controls/Steering.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace tarnhill {
namespace {

/// Pixels. This close to the centre the smallest movement would spin the wheel.
constexpr float kDeadZoneRadius = 20;

}  // namespace

void Steering::OnStart() {
    OnEnable();
    SceneObject& wheel = UI_Element->Owner();
    EventTrigger& trigger = wheel.Get<EventTrigger>() ? wheel.Require<EventTrigger>() : wheel.Add<EventTrigger>();
    trigger.pointerDown.Subscribe(this, [this](const PointerEvent& event) { PressEvent(event); });
    trigger.drag.Subscribe(this, [this](const PointerEvent& event) { DragEvent(event); });
    trigger.pointerUp.Subscribe(this, [this](const PointerEvent& event) { ReleaseEvent(event); });
}

void Steering::OnEnable() {
    if (!UI_Element) return;
    rectT = UI_Element->GetRect();
    centerPoint = rectT->ScreenCenter();
}

void Steering::OnFrame() {
    if (!wheelBeingHeld) wheelAngle = MoveTowards(wheelAngle, 0, wheelReleasedSpeed * Time::Delta());
    UI_Element->Owner().SetLocalEulerAngles({0, 0, -wheelAngle});
}

/// From straight up, 0 to 180 on either side.
float Steering::PointerAngle(Vec2 position) const { return Angle(kUp, Vec3{position - centerPoint, 0}); }

void Steering::PressEvent(const PointerEvent& event) {
    Grabbed.Raise();
    // Measured at every press, since the window may have been resized.
    if (rectT) centerPoint = rectT->ScreenCenter();
    wheelBeingHeld = true;
    wheelPrevAngle = PointerAngle(event.position);
}

void Steering::DragEvent(const PointerEvent& event) {
    const float angle = PointerAngle(event.position);
    if (Distance(event.position, centerPoint) > kDeadZoneRadius) {
        // `PointerAngle` has no sign, so the side decides the direction. Clockwise on the right,
        // 80 to 90 adds 10; clockwise on the left, 90 to 80 adds 10 as well.
        wheelAngle += event.position.x > centerPoint.x ? angle - wheelPrevAngle : wheelPrevAngle - angle;
    }
    wheelAngle = Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    // Also updated inside the dead zone, so the wheel doesn't jump when the finger leaves it.
    wheelPrevAngle = angle;
}

void Steering::ReleaseEvent(const PointerEvent& event) {
    // Counts the last movement before the wheel is let go.
    DragEvent(event);
    wheelBeingHeld = false;
}

}  // namespace tarnhill
