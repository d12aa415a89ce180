// Sharing the street: people on crossings, cyclists, oncoming traffic, and kerbs that must be kept clear.

#include "content/city/Signs.h"
#include "content/levels/features/Staging.h"
#include "content/traffic/Vehicles.h"
#include "content/traffic/Walkers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/Layers.h"
#include "game/level/hazards/RoadHazards.h"
#include "game/level/rules/OneWay.h"
#include "game/level/rules/SpecialZones.h"
#include "game/level/rules/StopSigns.h"
#include "game/vehicle/traffic/Pedestrians.h"

namespace tarnhill::Features {
namespace {

using Vantrel::LocalisableText;
using Vantrel::GlobalLocalisation::FormatTextOrKey;

constexpr Color kRedPaint = Color::Hex(0xE23B34, 0.85f);

/// The approach is judged like a yield sign.
void JudgeZebraApproach(Course& course, float line) {
    constexpr float kZoneLength = 10;
    SceneObject& holder = course.Add("Zebra");
    // The middle is half a length before the line, so the zone covers the last 10 m: for a line at
    // 100 it is centred on 95 and reaches from 90 to 100.
    auto& zone =
        AddRuleVolume(holder, "Zone", course.guide.PoseAt(line - kZoneLength / 2), {2, kZoneLength}).Add<StopSign>();
    zone.isYieldStopSign = true;
    zone.yieldMessage = LocalisableText::CreateLocalised("Rule.CrossingFollowed");
    zone.roadsignMessage = LocalisableText::CreateLocalised("Rule.CrossingBroken");
    // The guide gets its speed from the zone itself, so the two cannot disagree on how slow is
    // slow enough.
    course.guide.speeds.push_back({line - 4, line - 3, zone.YieldSpeed});
    course.countedRules += 1;
}

/// People step onto a zebra crossing as the car comes up to it.
void Pedestrians(Course& course, const AssetField& feature) {
    constexpr float kWarningDistance = 38, kStopShort = 3;
    feature.AllowOnly({"type", "where", "count", "look", "fromLeft"});
    const RoutePoint point = course.Locate(feature["where"]);
    // A location can lie off the road. The kerbs and the walkers' paths below are all measured
    // from its way.
    if (!point.way) feature["where"].Fail("it must be on a road");
    // Where the walkers start, 0.8 m outside the road. The sign tells the side: for a half width
    // of 4 it is 4.8 on the right and -4.8 on the left.
    const float kerb = (point.way->road->halfWidth + 0.8f) * (feature.Bool("fromLeft", false) ? -1.f : 1.f);

    std::vector<Ref<MoveForward>> walkers;
    for (int index = 0; index < feature.Int("count", 1); ++index) {
        // Walkers take turns in two files, 1.2 m apart along the road.
        const float along = point.distance + (index % 2 == 0 ? -0.6f : 0.6f);
        // Each one stands 0.7 m further back from the road than the one before. With a kerb at 4.8
        // they wait at 4.8, 5.5, 6.2 and so on.
        const float queue = Sign(kerb) * 0.7f * static_cast<float>(index);
        const auto onPavement = [&](float offset) {
            return point.way->centre.PointAt(along, offset) + kUp * (City::kKerbHeight / 2);
        };
        // The look follows from the level, the place and the index, so it is the same on every run
        // while neighbours get different numbers: in level 3 at 120 m the first two get 141 and
        // 142.
        FigureLook look = FigureLook::Townsperson(course.file.number * 7 + RoundToInt(point.along) + index);
        if (feature.Has("look")) {
            const FigureLook named = FigureLook::Named(feature["look"].String());
            // A named look lends its top, backpack and height. The rest stays that of the
            // townsperson chosen above.
            std::tie(look.top, look.backpack, look.height) = std::tie(named.top, named.backpack, named.height);
        }
        SceneObject& trigger = course.AddGate("Pedestrian Trigger", point.along - kWarningDistance);
        // The queue is added to the goal as well, so everyone walks the same distance and nobody
        // ends up on the same spot. From 4.8 the first goes to -6, and from 5.5 the second goes to
        // -5.3, which is 10.8 m for both.
        const Vec3 goal = onPavement(-kerb * 1.25f + queue);
        walkers.emplace_back(AddCrossingPedestrian(course.Owner(), look, onPavement(kerb + queue), goal, trigger)
                                 .Sibling<MoveForward>());
    }
    // A walker counts as across once its movement is no longer active. The list is copied, since
    // the guide asks long after this function has ended. With a count of zero the crossing is
    // clear at once.
    const auto areAcross = [walkers] {
        return std::ranges::none_of(walkers, [](const MoveForward* walker) { return walker->IsActiveAndEnabled(); });
    };
    course.guide.stops.push_back({.at = point.along - kStopShort, .isClear = areAcross});
    // The zone ends where the guide stops, 3 m before the crossing, so both use the same line.
    JudgeZebraApproach(course, point.along - kStopShort);
}

/// A stretch on which the oncoming side is out of bounds. The city's rules judge a double line; this judges the rest.
void OwnSide(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to"});
    const RoadSpan span = RoadSpan::Read(course, feature);
    const City::Way& way = *span.way;
    if (way.road->IsOneWay()) feature["from"].Fail("it must be on a two-way road");
    // The oncoming lane is the mirror image of this side's last lane: 1.8 right of the centre
    // becomes -1.8.
    const float oncoming = -way.lanes.back().offset;
    const RouteSpan route = RouteSpan::Read(course, feature);
    SceneObject& lane =
        AddSpanVolume(course, "Oncoming Lane", route, 0.3f, OffsetFromRoute(course, way, route, oncoming));
    // A road with a U-turn ban gets that rule and its two messages. Otherwise, where passing is
    // allowed, the wrong side is judged here. Where passing is banned neither is added, because
    // the city already judges the line. The rule is counted in all three cases.
    if (way.road->noUTurn) {
        auto& turn = lane.Add<UTurn>();
        turn.msg1 = FormatTextOrKey("Rule.UTurnAdvice");
        turn.msg2 = FormatTextOrKey("Rule.UTurnWarning");
    } else if (!way.road->noPassing) {
        lane.Add<OneWay>().bikeLaneMessage = LocalisableText::CreateLocalised("Rule.WrongSide");
        lane.Add<WrongSide>().msg = FormatTextOrKey("Rule.WrongSideAdvice");
    }
    course.countedRules += 1;
    AddLapse(course, way, route, oncoming);
}

// The zone is a child of the rider and so moves along with it. `ahead` shifts its middle forwards,
// or backwards if negative.
SceneObject& AddTravellingZone(SceneObject& rider, const char* name, Vec3 size, float ahead) {
    SceneObject& zone = rider.AddChild(name, {0, 1, ahead});
    zone.layer = Layers::kRuleTriggers;
    AddTriggerBox(zone, size);
    return zone;
}

/// A cyclist who sets off along the bike lane as the car comes up behind, and waits for a car that cuts in.
void Cyclist(Course& course, const AssetField& feature) {
    constexpr float kHeadStart = 34;
    feature.AllowOnly({"type", "from", "to"});
    const RoadSpan span = RoadSpan::Read(course, feature);
    if (!span.way->bikeLane) feature["from"].Fail("that way has no bike lane");
    const float offset = span.way->bikeLane->offset;
    // The path is the part of the way between "from" and "to", moved sideways onto the bike lane.
    PathFollower& cyclist = AddCyclist(course.Owner(), span.way->centre.Slice(span.from, span.to).Shifted(offset));
    // This zone reaches from 3.3 m behind the cyclist's middle to 1.7 m ahead of it. The next one
    // takes in the road from 1 to 5 m ahead and is what makes the cyclist wait.
    AddTravellingZone(cyclist.Owner(), "Safety Zone", {1.5f, 2, 5}, -0.8f).Add<ColliderGeneric>().isCycling = true;
    AddTravellingZone(cyclist.Owner(), "Road Ahead", {0.8f, 2, 4}, 3).Add<BikeStopTrigger>().myObject = cyclist;

    const RouteSpan route = RouteSpan::Read(course, feature);
    // Remembers the normal speed and sets it to zero in one step, so the cyclist stands still
    // until the car enters the gate 34 m before the stretch.
    const float speed = std::exchange(cyclist.speed, 0);
    course.AddGate("Cyclist Trigger", route.from - kHeadStart).Add<CarEvent>().entered = [&cyclist, speed] {
        cyclist.ChangeSpeed(speed);
    };
    course.countedRules += 1;
    AddLapse(course, *span.way, route, offset - 1.4f);
}

// Paints the box, counts the rule and returns the volume without a judge. Callers add the
// component that fits and must not count the rule again.
SceneObject& AddKeepClearBox(Course& course, const RoadSpan& span, const City::Lane& lane) {
    const float half = lane.width / 2 - 0.15f;
    const auto at = [&](float along, float across) { return span.way->centre.PointAt(along, lane.offset + across); };
    MeshBuilder paint;
    // Two edge lines, each 0.2 m wide and inside the box. For a lane of 2.5 m `half` is 1.1, so
    // they run from 0.9 to 1.1 on both sides.
    paint.Paint(kRedPaint)
        .Ribbon({at(span.from, 0), at(span.to, 0)}, -half, 0.2f - half)
        .Ribbon({at(span.from, 0), at(span.to, 0)}, half - 0.2f, half);
    // Slanting strokes of 2 m each. One that would reach the end of the span is left out, so none
    // sticks out: from 10 to 17 they start at 10, 12 and 14.
    for (float along = span.from; along + 2 < span.to; along += 2)
        paint.Ribbon({at(along, -half), at(along + 2, half)}, -0.1f, 0.1f);
    AddRoadPaint(course.Owner(), "Keep Clear", paint);
    course.countedRules += 1;
    return AddLaneVolume(course.Owner(), "No Standing", *span.way, span, lane.offset, 1);
}

void AddHaltingLapse(Course& course, RouteSpan route) {
    // A short halt 3 m past the middle of the stretch: for a route from 40 to 52 it is at 49.
    course.guide.stops.push_back({.at = (route.from + route.to) / 2 + 3, .seconds = 0.1f, .isLapse = true});
}

/// Kerbside bays that are hatched out.
void NoParking(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to"});
    const RoadSpan span = RoadSpan::Read(course, feature);
    if (!span.way->parkingLane) feature["from"].Fail("that way has no parking lane");
    // The box is as wide as the parking lane, not the driving lane, so cars that drive past stay
    // out of it.
    AddKeepClearBox(course, span, *span.way->parkingLane).Add<NoParkingLane>();
    const RouteSpan route = RouteSpan::Read(course, feature);
    // The same pair of signs marks both ends, placed by distance along the route.
    for (const float along : {route.from, route.to}) PostSigns(course, along, {"noParking", "towAway"});
    AddLapse(course, *span.way, route, span.way->parkingLane->offset);
    AddHaltingLapse(course, route);
}

/// The lane in front of the fire house, with an engine ready on the forecourt.
void FireHouse(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to"});
    const RoadSpan span = RoadSpan::Read(course, feature);
    // The marked lane is the right-hand driving lane, so cars do pass through this volume, unlike
    // the one over the bays.
    AddKeepClearBox(course, span, span.way->lanes.front()).Add<FireHouse_Trigger>();
    AddStandingVehicle(course.Owner(), "FireEngine", Turned(span.way->RoadsidePose((span.from + span.to) / 2, 9), -90));
    AddHaltingLapse(course, RouteSpan::Read(course, feature));
}

}  // namespace

void RegisterSharedStreets() {
    Register({{"pedestrians", Pedestrians},
              {"ownSide", OwnSide},
              {"cyclist", Cyclist},
              {"noParking", NoParking},
              {"fireHouse", FireHouse}});
}

}  // namespace tarnhill::Features
