/*
 * Places a parking spot on the ground, shows the bay that suits the player's car, and works out
 * where the driver figure stands beside it. Points are worked out in the spot's frame, probed
 * against the ground in world space and converted back.
 */
#include "game/level/character/PSCharacterAnimationSettings.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "game/level/LevelSupport.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

/// The point just above the ground that a ray from above `point` finds.
std::optional<Vec3> ProbeGround(Vec3 point, Vec3 down, LayerMask ground) {
    constexpr float kProbeHeight = 5;
    constexpr float kClearance = 0.1f;
    // Starting 5 above the point and reaching 10, the ray finds ground up to 5 below it when cast
    // straight down. For a point at height 0 and ground at 0.2, the result is 0.3.
    const Ray ray{point + kUp * kProbeHeight, down};
    DebugDraw::Line(ray.origin, ray.At(2 * kProbeHeight));
    const auto hit = Physics::Raycast(ray, 2 * kProbeHeight, ground);
    return hit ? std::optional(hit->point + kUp * kClearance) : std::nullopt;
}

}  // namespace

void PSCharacterAnimationSettings::OnStart() {
    SetOnGround();
    SetParkingByCategory();
    if (CharCollider) CharCollider->SetEnabled(parkType == ParkingType::ENTER);
}

void PSCharacterAnimationSettings::OnFrame() {
    if (!DebugDraw::IsEnabled() || parkType == ParkingType::NONE) return;
    // The call also moves `CharCollider`, so while debug drawing is on the collider follows
    // changed settings each frame.
    DebugDraw::Box(EntryExitPos(), Vec3{0.5f}, Color{1, 1, 0});
    DebugDraw::Sphere(Owner().TransformPoint(-kRight * 1.5f), 0.5f, Color{0, 1, 0});
}

Vec3 PSCharacterAnimationSettings::EntryExitPos() {
    const float side = Entry_Exit_side == VehicleSide::RIGHT ? 1.f : -1.f;
    // With the default distances, `RIGHT` probes local (0, 0.1, 1.5) and `LEFT` (0, 0.1, -1.5).
    const Vec3 point = GetGroundHitPoint({0, UpDistance, side * CAR_distanceFromSpot});
    // The point is in the spot's frame, so the collider's object must be a direct child of the
    // spot to stand there.
    if (CharCollider) CharCollider->Owner().SetLocalPosition(point);
    return Owner().TransformPoint(point);
}

Vec3 PSCharacterAnimationSettings::GetGroundHitPoint(Vec3 point) const {
    const auto ground = ProbeGround(Owner().TransformPoint(point), -kUp, mask);
    return ground ? Owner().InverseTransformPoint(*ground) : point;
}

void PSCharacterAnimationSettings::SetOnGround() {
    // Probes along the object's own down axis, where `GetGroundHitPoint` uses the world's. Without
    // a hit the spot stays where it is.
    if (const auto ground = ProbeGround(Owner().Position(), -Owner().Up(), mask)) Owner().SetPosition(*ground);
}

void PSCharacterAnimationSettings::SetParkingByCategory() {
    // The stored category is that of the player's own car, also while another is lent.
    const bool drivesBus = QelGameConstants::GetCarCategoryForGarage() == "BUS";
    SetShown(CarParking, !drivesBus);
    SetShown(BusParking, drivesBus);
}

}  // namespace tarnhill
