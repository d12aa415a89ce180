#include "content/parking/Spots.h"

#include "content/parking/Markings.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/level/character/PSCharacterAnimationSettings.h"
#include "game/level/parking/BayLines.h"
#include "game/level/parking/MainParker.h"
#include "game/level/parking/SpotCues.h"
#include "game/level/parking/SpotHelpers.h"

namespace tarnhill {
namespace {

constexpr float kVolumeHeight = 4;
constexpr float kVolumeSink = 0.5f;  ///< Below the ground, so that a slope leaves no gap under a volume.
constexpr float kGateDepth = 1.5f;
constexpr float kLiftAboveGround = 0.1f;  ///< Where `SetOnGround` puts a bay.
constexpr float kKerbDistance = 2.4f;

SceneObject& AddCorner(SceneObject& parent, const SpotPlan& plan, Vec2 middle, Vec2 size) {
    SceneObject& corner = parent.AddChild("Corner", {middle.x, kVolumeHeight / 2, middle.y});
    corner.layer = plan.raced ? Layers::kDefault : Layers::kRuleTriggers;
    AddTriggerBox(corner, {size.x, kVolumeHeight + kVolumeSink, size.y}, -kUp * kVolumeSink / 2.f);
    corner.Add<ParkCheck>().checkForAi = plan.raced;
    return corner;
}

/// The lines and the corners come from one size, and are laid out again for each car that drives to the bay.
SceneObject& AddBayPart(SceneObject& spot, std::string name, const SpotPlan& plan, Vec2 size, Ref<SceneObject> middle) {
    SceneObject& part = spot.AddChild(std::move(name));
    auto& lines = part.Add<BayLines>();
    lines.size = size;
    lines.lineWidth = Markings::kLineWidth;
    // An auto-park bay can't shift the car sideways, so there each corner spans the whole width.
    lines.spansWidth = plan.kind == SpotKind::AutoPark;
    lines.paint = [plan](SceneObject& bay, Vec2 painted) { Markings::AddBay(bay, plan, painted, -kLiftAboveGround); };
    if (!plan.lenient) {
        for (Ref<SceneObject>& corner : lines.corners) corner = AddCorner(part, plan, {}, Vec2{1});
    }
    lines.middle = middle;
    return part;
}

/// The four corners already line the car up with the bay, so the window only has to tell `heading` from its opposite.
void RequireHeading(MainParker& spot, float heading) {
    constexpr int kMargin = 45;
    const int wanted = static_cast<int>(Repeat(heading, 360));
    if (std::abs(wanted - 180) <= kMargin) {
        spot.checkDirection3 = true;
        return;
    }
    spot.CheckDirection = true;
    spot.minAngle = wanted < 180 ? std::min(360 + wanted - kMargin, 360) : wanted - kMargin;
    spot.maxAngle = wanted < 180 ? wanted + kMargin : std::max(wanted + kMargin - 360, 0);
}

/// `middle` is the one corner of a lenient bay.
void AddDriverSettings(SceneObject& spot, const SpotPlan& plan, Ref<SceneObject> middle) {
    auto& settings = spot.Add<PSCharacterAnimationSettings>();
    settings.parkType = plan.action;
    settings.mask = Layers::kGroundMask;
    settings.CAR_distanceFromSpot = kKerbDistance;
    if (plan.baySize) {
        AddBayPart(spot, "Bay", plan, *plan.baySize, middle);
    } else {
        settings.CarParking = AddBayPart(spot, "CarParking", plan, kCarBaySize, middle);
        settings.BusParking = AddBayPart(spot, "BusParking", plan, kBusBaySize, middle);
    }
    SceneObject& place = spot.AddChild("CharacterPlace");
    place.layer = Layers::kCharacter;
    settings.CharCollider = AddTriggerBox(place, {0.6f, 1.8f, 0.6f}, kUp * 0.9f);
    if (plan.action == ParkingType::ENTER) spot.Add<WaitingPassenger>();
}

void MakeBay(MainParker& spot, const SpotPlan& plan) {
    SceneObject& object = spot.Owner();
    // Directly under the spot, so that it passes the spot on a single slow contact.
    Ref<SceneObject> middle;
    if (plan.lenient) middle = AddCorner(object, plan, {}, Vec2{1});
    AddDriverSettings(object, plan, middle);
    Markings::AddBayBadge(object, plan);
    if (plan.kind == SpotKind::AutoPark) {
        object.Add<AutoParking>();
        object.Add<AutoParkSteering>();
    } else if (!plan.lenient) {
        object.Add<CoachIntoBay>();
    }
    if (plan.kind != SpotKind::Reverse) return;
    spot.showReversePointer = true;
    spot.reverseDirection = true;
    if (plan.lenient) return;
    RequireHeading(spot, plan.heading);
    object.Add<RecheckWhenStopped>();
}

void MakeGate(MainParker& spot, const SpotPlan& plan) {
    spot._checkpoint = true;
    spot.isEndSpot = plan.kind == SpotKind::StopPoint;
    AddCorner(spot.Owner(), plan, {}, {plan.gateWidth, spot.isEndSpot ? Markings::kStopBoxLength / 2 : kGateDepth});
    if (spot.isEndSpot) spot.Owner().Add<CallBackAfterOvershoot>();
    Markings::AddGate(spot.Owner(), plan);
    spot.VehicleParked.Subscribe(&spot, [] { AudioSource::PlayDetached(Sounds::Checkpoint()); });
}

}  // namespace

MainParker& BuildSpot(SceneObject& parent, const SpotPlan& plan) {
    const bool isGate = plan.kind == SpotKind::Checkpoint || plan.kind == SpotKind::StopPoint;
    SceneObject& object = parent.AddChild(isGate ? "Checkpoint" : "ParkingSpot");
    object.SetPose({plan.position, Euler(0, plan.heading - (isGate ? 0 : 90), 0)});
    MainParker& spot = object.Add<MainParker>();
    spot.NotificationMessage = {!plan.message.empty(), plan.message};
    isGate ? MakeGate(spot, plan) : MakeBay(spot, plan);
    return spot;
}

}  // namespace tarnhill
