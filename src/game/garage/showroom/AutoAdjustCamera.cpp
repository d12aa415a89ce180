/*
 * Works out each frame how far back the camera must stand for the car's framed height to fill its
 * field of view. The getters take the car and the settings from BaseGarage or, where there is
 * none, from fixed values and this component's own fields. OnFrame turns them into a distance, a
 * pivot height and a pitch. The object needs a parent, whose starting angles OnStart keeps.
 */
#include "game/garage/showroom/AutoAdjustCamera.h"

#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "game/garage/showroom/BaseGarage.h"

namespace tarnhill {
namespace {

constexpr float kWideScreenAspect = 1.4f;

BaseGarage* Garage() { return BaseGarage::_inst; }

}  // namespace

float AutoAdjustCamera::targetVehicleLength() const { return Garage() ? Garage()->GetCurrentCarLength() : 8.8f; }

float AutoAdjustCamera::targetVehicleAspect() const {
    return Garage() ? Clamp(Garage()->GetCurrentVehicleAspect(), minAspect, maxAspect) : 3.3f;
}

Bounds AutoAdjustCamera::targetVehicleBounds() const {
    return Garage() ? Garage()->GetCurrentCarBounds() : Bounds::FromCenter({0, 2.2f, -0.3f}, {1.1f, 1, 4.5f});
}

float AutoAdjustCamera::FOV() const { return Garage() ? Garage()->newFOV : cam->fieldOfView; }
float AutoAdjustCamera::Margin() const { return Garage() ? Garage()->GarageCamMargin : margin; }
float AutoAdjustCamera::HeightFactor() const { return Garage() ? Garage()->HeightOffset : heightFactor; }

void AutoAdjustCamera::OnCreate() {
    cam = Owner().Require<Camera>();
    instance = this;
}

void AutoAdjustCamera::OnStart() {
    InitialCamRot = Owner().Parent()->EulerAngles();
    if (Screen::Aspect() > kWideScreenAspect) distanceMultiplier = 1;
}

void AutoAdjustCamera::OnFrame() {
    const float length = targetVehicleLength();
    const float height = length * Margin() / targetVehicleAspect();
    // With margin and multiplier at 1, a car 5 long and 1 high has aspect 5, held to 2.5, so it
    // counts as 2 high; at 50 degrees the distance is 1 / 0.466 = 2.14.
    const float distance = height / 2 * distanceMultiplier / std::tan(FOV() / 2 * kDegToRad);
    const float pivotHeight = targetVehicleBounds().Extents().y - HeightFactor() * (Garage() ? 1 : length);
    const float blend = Garage() ? Time::Delta() : 1;

    SceneObject& pivot = *Owner().Parent();
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), -kForward * distance, blend));
    pivot.SetPosition(Lerp(pivot.Position(), Flat(pivot.Position()) + kUp * pivotHeight, blend));
    const float pitch = distance > 0 ? height / distance * kRadToDeg * rotationFactor : 0;
    // Built on the starting angles, so the pitch doesn't add up from frame to frame.
    if (pitch > 0) pivot.SetEulerAngles(InitialCamRot + Vec3{pitch, 0, 0});
}

}  // namespace tarnhill
