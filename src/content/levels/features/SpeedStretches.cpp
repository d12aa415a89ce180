// Stretches of the route with a speed of their own: limits, minimums, bands, floods and bends that tip a truck.

#include "content/city/Signs.h"
#include "content/levels/features/Staging.h"
#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/hazards/RoadHazards.h"
#include "game/level/rules/SpecialZones.h"
#include "game/level/rules/SpeedLimits.h"

namespace tarnhill::Features {
namespace {

using Vantrel::LocalisableText;

constexpr float kSignLead = 22;  ///< Metres in which to change speed between a sign and its zone.
constexpr float kWholeRoad = 6;  ///< Half the width of a zone that covers every lane.
constexpr Color kZoneStart = Color::Hex(0x35CC6A);

// Numbered("speedLimit", 30) gives "speedLimit 30". Calls can be nested for a sign that carries
// two numbers.
std::string Numbered(const std::string& sign, int speed) { return sign + " " + std::to_string(speed); }

/// A limit below that of the road, for the "reason" that its "warning" sign shows.
void SlowZone(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to", "limit", "reason", "warning", "lead"});
    const RouteSpan span = RouteSpan::Read(course, feature);
    const int limit = feature["limit"].Int();
    auto& zone = AddSpanVolume(course, "Slow Zone", span, kWholeRoad).Add<SpeedLimits>();
    // The zone gets the converted limit, while the sign and the guide below get the number as the
    // level's data has it.
    zone.speedLimit = ZoneLimitFor(limit);
    zone.reason = Vantrel::GlobalLocalisation::FormatTextOrKey(feature["reason"].String());

    std::vector<std::string> signs{Numbered("speedLimit", limit)};
    // The warning goes in front of the limit, so that the list names the reason first and then the
    // speed.
    if (feature.Has("warning")) signs.insert(signs.begin(), feature["warning"].String());
    PostSigns(course, span.from - feature.Float("lead", kSignLead), signs);
    course.countedRules += 1;
    course.guide.speeds.push_back({span.from, span.to, float(limit)});
}

// It counts the rule itself, so callers must not add to countedRules again.
MinSpeedLimit& AddMinimum(Course& course, SceneObject& volume, int minimum) {
    auto& zone = volume.Add<MinSpeedLimit>();
    // The cast cuts off the fraction where the speed band rounds: a product of 32.9 becomes 32
    // here.
    zone.speedLimit = static_cast<int>(minimum * SpeedZone::kLimitFactor);
    course.countedRules += 1;
    return zone;
}

void MinimumSpeed(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to", "minimum"});
    const RouteSpan span = RouteSpan::Read(course, feature);
    const int minimum = feature["minimum"].Int();
    // Twice the usual half width, so the volume reaches at least 12 m to either side of the route.
    AddMinimum(course, AddSpanVolume(course, "Minimum Speed", span, 2 * kWholeRoad), minimum);
    PostSigns(course, span.from, {Numbered("minimumSpeed", minimum)});
    PaintLineAcross(course, span.from, kZoneStart);
    PaintLineAcross(course, span.to, kWhite);
    course.guide.speeds.push_back({.from = span.from, .to = span.to, .least = float(minimum)});
    // A second entry for the same span, marked as a lapse: a pace of at most four fifths of the
    // minimum. For a minimum of 40 that is 32, clearly too slow for the rule.
    course.guide.speeds.push_back({.from = span.from, .to = span.to, .most = 0.8f * minimum, .isLapse = true});
}

/// On a straight, the lane to the left of the route is only for those who keep up "minimum".
void PassingLane(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to", "minimum"});
    const RouteSpan span = RouteSpan::Read(course, feature);
    // Negative offsets lie to the left of the route, so a first lane 3.5 m wide gives -3.5.
    // RoadSpan::Read makes sure that both ends are on one way, whose lanes can then be used.
    const float offset = -RoadSpan::Read(course, feature).way->lanes.front().width;
    const int minimum = feature["minimum"].Int();
    // Half a metre to either side makes a narrow strip down the middle of the left lane: with an
    // offset of -3.5 it runs from -4 to -3, clear of a car that keeps to the route. A bend would
    // widen the box, which is why the stretch has to be straight.
    AddMinimum(course, AddSpanVolume(course, "Passing Lane", span, 0.5f, offset), minimum).slowTraffic = true;
    PostSigns(course, span.from - kSignLead, {"slowTrafficKeepRight"});
    // The two lapses cover the same span and belong together: being in the left lane breaks the
    // rule when the car is also slower than the minimum.
    course.guide.lanes.push_back({.from = span.from, .to = span.to, .offset = offset, .isLapse = true});
    course.guide.speeds.push_back({.from = span.from, .to = span.to, .most = 0.8f * minimum, .isLapse = true});
}

/// With "keepClear" the road is one that must not be blocked, and its sign and its banner say so.
void SpeedBand(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to", "minimum", "limit", "keepClear"});
    const RouteSpan span = RouteSpan::Read(course, feature);
    const int minimum = feature["minimum"].Int(), limit = feature["limit"].Int();
    auto& band = AddSpanVolume(course, "Speed Band", span, kWholeRoad).Add<MinMaxSpeedLimit>();
    // Both ends of the band are scaled by the same factor and rounded. The sign and the guide keep
    // the unscaled numbers.
    band.minSpeedLimit = RoundToInt(minimum * MinMaxSpeedLimit::kBandFactor);
    band.maxSpeedLimit = RoundToInt(limit * MinMaxSpeedLimit::kBandFactor);
    band.reason = LocalisableText::CreateLocalised("Rule.SpeedBand");
    band.isDontBlockRoad = feature.Bool("keepClear", false);

    // A minimum of 30 and a limit of 50 give "speedBand 30 50", with the minimum first.
    const std::string sign = Numbered(Numbered("speedBand", minimum), limit);
    PostSigns(course, span.from - 4, {sign});
    PostSigns(course, span.from + span.Length() / 2, {band.isDontBlockRoad ? "doNotBlockRoad" : sign});
    PaintLineAcross(course, span.from, kZoneStart);
    PaintLineAcross(course, span.to, kWhite);
    MeshBuilder edges;
    edges.Paint(kZoneStart.WithAlpha(0.85f), 0, 0.4f);
    // Two ribbons 0.24 m wide that follow the route's bends, with their middles 1.55 m to either
    // side of it.
    for (float side : {-1.55f, 1.55f}) edges.Ribbon(PointsAlong(course, span), side - 0.12f, side + 0.12f);
    AddRoadPaint(course.Owner(), "Band Edges", edges);
    course.countedRules += 1;
    // The order here is the greatest speed and then the least, the reverse of the sign's.
    course.guide.speeds.push_back({span.from, span.to, float(limit), float(minimum)});
}

void BridgeLimit(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "place", "limit", "lead"});
    const City::Place& bridge = ReadPlaceName(feature["place"]);
    // A place has a pose of its own and no distance along the route, so its middle is projected
    // onto the route. A middle at 200 and a length of 40 give a span from 180 to 220.
    const float middle = course.guide.Project(bridge.pose.position);
    const RouteSpan span{middle - bridge.size.y / 2, middle + bridge.size.y / 2};
    // The volume takes the bridge's own pose and size. The span serves the sign and the guide, so
    // changing one does not move the other.
    auto& zone = AddRuleVolume(course.Owner(), "Bridge Limit", bridge.pose, bridge.size).Add<BridgeSpeedLimit>();
    // This zone takes the limit unconverted, unlike the slow zone. The sign and the guide read the
    // field back below, so a conversion here would show up in both.
    zone.speedLimit = feature["limit"].Int();
    zone.ReasonMessage = LocalisableText::CreateLocalised("Rule.BridgeSpeed");
    PostSigns(course, span.from - feature.Float("lead", 3), {Numbered("bridgeSpeed", zone.speedLimit)});
    course.countedRules += 1;
    course.guide.speeds.push_back({span.from, span.to, float(zone.speedLimit)});
}

/// An uneven oval round the origin.
std::vector<Vec3> PuddleOutline(Vec2 radii, RandomStream& random) {
    constexpr int kCorners = 18;
    // The phase turns the bulges, so that puddles with equal radii still differ in shape.
    const float phase = random.Range(0.f, 2 * kPi);
    std::vector<Vec3> outline;
    for (int corner = 0; corner < kCorners; ++corner) {
        const float angle = 2 * kPi * corner / kCorners;
        // The radius varies between 0.78 and 1.22 of its size at the most. The multiples of the
        // angle must stay whole numbers, or the outline would not meet itself at the end of the
        // turn.
        const float swell = 1 + 0.14f * std::sin(3 * angle + phase) + 0.08f * std::sin(5 * angle - phase);
        outline.push_back(Vec3{radii.x * std::sin(angle), 0, radii.y * std::cos(angle)} * swell);
    }
    return outline;
}

/// Standing water, on which the tyres lose their grip from "limit" up.
void SkidZone(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to", "limit"});
    const RouteSpan span = RouteSpan::Read(course, feature);
    const int limit = feature["limit"].Int();
    AddSpanVolume(course, "Skid Zone", span, kWholeRoad).Add<SkidSign>().skidSpeedLimit = limit;
    course.guide.speeds.push_back({span.from, span.to, float(limit)});

    // Seeded by where the stretch starts, so the puddles lie the same way each time the level is
    // built. Another order or number of draws below would change them all.
    RandomStream random(RoundToInt(span.from));
    MeshBuilder water;
    water.Paint(Color::Hex(0x8FB9DC).WithAlpha(0.6f));
    // The first puddle's middle is 2 m into the stretch. From 100 to 120 there are three, at 102,
    // 108.5 and 115.
    for (float along = span.from + 2; along < span.to; along += 6.5f) {
        const Pose pose = course.guide.PoseAt(along, random.Range(-0.7f, 0.3f));
        const Vec2 radii{random.Range(1.5f, 2.1f), random.Range(2.3f, 2.9f)};
        water.Push(pose.position, pose.rotation).Polygon(PuddleOutline(radii, random)).Pop();
    }
    AddRoadPaint(course.Owner(), "Puddles", water, 1);
}

/// A bend that tips a vehicle towards its outside when it is taken well above "speed".
void RollOver(Course& course, const AssetField& feature) {
    // Added to the speed on the sign before the bend tips anything: a sign for 40 goes with an
    // allowed speed of 43, which the guide uses too.
    constexpr int kGrace = 3;
    constexpr float kRoomToFall = 16;
    feature.AllowOnly({"type", "from", "to", "speed"});
    const RouteSpan span = RouteSpan::Read(course, feature);
    const int speed = feature["speed"].Int();
    const auto headingAt = [&](float along) { return Heading(course.guide.PoseAt(along).rotation * kForward); };
    auto& bend = AddSpanVolume(course, "Roll-over Bend", span, kRoomToFall).Add<TruckRollOver_Trigger>();
    bend.allowedSpeedLimit = speed + kGrace;
    // Headings grow clockwise, so a negative difference is a bend to the left, whose outside is on
    // the right: from 90 to 30 it is -60, and the vehicle rolls right. Only the two ends are
    // compared, so the stretch must turn by less than half a circle.
    bend.isRollingRight = DeltaAngle(headingAt(span.from), headingAt(span.to)) < 0;

    PostSigns(course, span.from - kSignLead, {"rollOver", Numbered("advisorySpeed", speed)});
    MeshBuilder bars;
    bars.Paint(Color::Hex(0xFBC531));
    // Metres before the bend. The gaps shrink from 4 to 2 towards it, so the bars follow each
    // other faster as the driver comes near.
    for (float before : {0.f, 2.f, 4.5f, 7.5f, 11.f, 15.f}) {
        const Pose pose = course.guide.PoseAt(span.from - before);
        bars.Push(pose.position, pose.rotation).Panel({}, {3.2f, 0.5f}, kUp).Pop();
    }
    AddRoadPaint(course.Owner(), "Warning Bars", bars);
    course.guide.speeds.push_back({span.from, span.to, float(speed + kGrace)});
}

}  // namespace

void RegisterSpeedStretches() {
    // The functions above are local to this file, so a new kind of stretch can be reached by its
    // "type" only once it has an entry here.
    Register({{"slowZone", SlowZone},
              {"minimumSpeed", MinimumSpeed},
              {"passingLane", PassingLane},
              {"speedBand", SpeedBand},
              {"bridgeLimit", BridgeLimit},
              {"skidZone", SkidZone},
              {"rollOver", RollOver}});
}

}  // namespace tarnhill::Features
