// Which part of the road to drive on: traffic islands, reserved lanes and the centre lane.

#include "content/city/Signs.h"
#include "content/levels/features/Staging.h"
#include "engine/render/MeshBuilder.h"
#include "game/level/rules/OneWay.h"

namespace tarnhill::Features {
namespace {

/// A volume along a lane is this narrow, so that brushing the lane's edge is forgiven.
constexpr float kLaneCore = 1;
constexpr Color kYellowPaint = Color::Hex(0xFBC531);

void AddIslandModel(Course& course, const Pose& pose, Vec2 size) {
    const float x = size.x / 2, z = size.y / 2;
    const std::vector<Vec2> plan{{0, -z}, {-x, 0.7f - z}, {-x, z - 0.7f}, {0, z}, {x, z - 0.7f}, {x, 0.7f - z}};
    MeshBuilder mesh;
    mesh.Paint(kYellowPaint).Prism(plan, 0, 0.18f);
    mesh.Paint(Color::Hex(0x4C9A4E)).BevelledBox(kUp * 0.35f, {size.x - 0.2f, 0.45f, size.y - 3.4f}, 0.12f);
    for (int bloom = -2; bloom <= 2; ++bloom) {
        mesh.Paint(Color::Hex(bloom % 2 ? 0xFF7EA8 : 0xFFFFFF)).Sphere({0, 0.6f, 0.8f * bloom}, Vec3{0.13f}, 5);
    }
    SceneObject& island = AddSolidModel(course, "Island", pose, mesh, {size.x, 0.6f, size.y - 0.6f});
    for (float heading : {0.f, 180.f}) {
        City::AddSign(island, "keepRight", Moved(Turned({}, heading), {0, 0.15f, 1 - z}));
    }
}

/// An island in the middle of a two-way road, to be passed on its right.
void Island(Course& course, const AssetField& feature) {
    constexpr Vec2 kSize{0.7f, 8};
    feature.AllowOnly({"type", "where"});
    const RoutePoint point = course.Locate(feature["where"]);
    if (!point.way || point.way->road->IsOneWay()) feature["where"].Fail("it must be on a two-way road");
    const City::Way& way = *point.way;
    AddIslandModel(course, way.centre.PoseAt(point.distance), kSize);

    const float wrongSide = -way.lanes.front().offset;
    const WaySpan span{point.distance - kSize.y / 2, point.distance + kSize.y / 2};
    AddLaneVolume(course.Owner(), "Keep Right", way, span, wrongSide, kLaneCore).Add<OneWay>().keepRight = true;
    course.countedRules += 1;
    AddLapse(course, way, {point.along - kSize.y, point.along + kSize.y}, wrongSide);
}

/// Counts and signposts a bus or high-occupancy lane, which the city's rules judge.
void ReservedLane(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to"});
    const City::Way& way = *RoadSpan::Read(course, feature).way;
    const auto lane =
        std::ranges::find_if(way.lanes, [](const auto& any) { return any.kind != City::LaneKind::Normal; });
    if (lane == way.lanes.end()) feature["from"].Fail("that way has no reserved lane");
    const RouteSpan span = RouteSpan::Read(course, feature);
    PostSigns(course, span.from, {lane->kind == City::LaneKind::Bus ? "busLane" : "highOccupancy"});
    course.countedRules += 1;
    AddLapse(course, way, span, lane->offset);
}

void PaintHatching(Course& course, const RoadSpan& span, const City::Lane& lane) {
    const float half = lane.width / 2 - 0.3f;
    const auto at = [&](float along, float across) { return span.way->centre.PointAt(along, lane.offset + across); };
    MeshBuilder hatch;
    hatch.Paint(kYellowPaint, 0, 0.3f);
    for (float side : {-half, half}) hatch.Ribbon({at(span.from, side), at(span.to, side)}, -0.1f, 0.1f);
    for (float along = span.from; along < span.to - 3; along += 2.2f) {
        hatch.Ribbon({at(along, half), at(along + 3, -half)}, -0.22f, 0.22f);
    }
    AddRoadPaint(course.Owner(), "Hatching", hatch);
}

/// The shared lane in the middle of a road: only for turning or, with "use": "only", the one lane that is open.
void CentreLane(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to", "use"});
    const RoadSpan span = RoadSpan::Read(course, feature);
    const City::Way& way = *span.way;
    if (!way.centreTurnLane) feature["from"].Fail("that way has no centre lane");
    const bool isOnlyLane = feature["use"].OneOf({"turning", "only"}) == 1;
    const City::Lane& closed = isOnlyLane ? way.lanes.front() : *way.centreTurnLane;
    auto& rule = AddLaneVolume(course.Owner(), "Centre Lane", way, span, closed.offset, kLaneCore).Add<OneWay>();
    rule.isCenterOnlyLane = isOnlyLane;
    rule.isCentralLane = !isOnlyLane;

    const RouteSpan onRoute = RouteSpan::Read(course, feature);
    if (isOnlyLane) {
        PaintHatching(course, span, closed);
        PostSigns(course, onRoute.from - 27, {"centreLaneOnly"});
    }
    course.countedRules += 1;
    AddLapse(course, way, onRoute, closed.offset);
}

}  // namespace

void RegisterLaneDiscipline() {
    Register({{"island", Island}, {"reservedLane", ReservedLane}, {"centreLane", CentreLane}});
}

}  // namespace tarnhill::Features
