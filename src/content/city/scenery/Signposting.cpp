/*
 * Plans the road signs: what the junctions, crossings, places and rules of each road call for,
 * along with gantries, street names and chevrons. Most signs go through Post, which looks for a
 * free spot near the wanted distance and records it in the plan's fixtures, where later signs and
 * the roadside planning see it. The order in PlanSigns is therefore an order of priority: signs
 * tied to a spot come first, and the rules of the way, which can give way by a few metres, come
 * later.
 */
#include <algorithm>

#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Planning.h"
#include "content/city/scenery/Props.h"
#include "engine/core/Strings.h"

namespace tarnhill::City {
namespace {

constexpr float kSignSpacing = 7;

/// Stands signs beside `way`, as near to `distance` as driveways and other signs allow.
void Post(Plan& plan, const Way& way, float distance, std::vector<std::string> signs) {
    // Callers may pass a list that turned out empty, as PostJunction does where no turn is
    // restricted.
    if (signs.empty()) return;
    const float setback = way.road->hasPavements ? 0.9f : 1.4f;
    // Wanted at 50, a sign is tried at 50, 43, 57, 36, 64 and 71. If none of these is free, it is
    // left out without notice.
    for (float shift : {0.f, -1.f, 1.f, -2.f, 2.f, 3.f}) {
        // Clamping lets callers ask for a spot before the start: on a way of 50, a sign wanted 70
        // before the end is tried at 0 first.
        const float along = Clamp(distance + shift * kSignSpacing, 0, way.Length());
        const Pose pose = way.RoadsidePose(along, setback);
        // The clearance is 1 less than the step, so that on a straight road a sign one step from
        // another still fits.
        if (plan.IsInGap(way, along, 2) || plan.IsNearFixture(pose.position, kSignSpacing - 1)) continue;
        // The names are moved away here, so the loop must not go on after this.
        plan.scenery.AddSign(std::move(signs), pose);
        plan.fixtures.push_back(pose.position);
        return;
    }
}

/// Signs on the left of `way`, for its drivers.
void PostOnLeft(Plan& plan, const Way& way, float distance, const std::string& sign) {
    // The left side is the roadside of the opposite way, which measures from the other end: on a
    // way of 100, distance 1 here is 99 there. The half turn makes the sign face this way's
    // drivers. No free spot is looked for, but the place is recorded.
    const Pose pose = Within(way.opposite->RoadsidePose(way.Length() - distance, 1.2f), {}, 180);
    plan.scenery.AddSign({sign}, pose);
    plan.fixtures.push_back(pose.position);
}

std::string Numbered(const char* sign, int number) { return sign + (" " + std::to_string(number)); }

// Tells whether a driver can arrive at the start of the way from a road with another limit. The
// opposite of an exit leads into the junction, so exits whose opposite is closed bring nobody and
// don't count.
bool LimitChanges(const Way& way) {
    return std::ranges::any_of(way.from->exits, [&way](const Way* other) {
        return other && other->opposite->IsOpen() && other->road->speedLimit != way.road->speedLimit;
    });
}

/// What holds along the way, told at its start.
void PostRules(Plan& plan, const Way& way, bool repeatLimit) {
    const Road& road = *way.road;
    const std::string limit = Numbered(road.isSchoolZone ? "schoolSpeed" : "speedLimit", road.speedLimit);
    if (road.isSchoolZone) {
        Post(plan, way, 7, {"school", limit});
    } else if (LimitChanges(way) || repeatLimit) {
        Post(plan, way, 7, {limit});
    }
    // A repeat must leave more than 80 to the end: a way of 700 gets them at 260 and 520, one of
    // 600 only at 260.
    for (float distance = 260; distance < way.Length() - 80; distance += 260) Post(plan, way, distance, {limit});
    if (road.minimumSpeed > 0) Post(plan, way, 35, {Numbered("minimumSpeed", road.minimumSpeed)});

    // Several of these may want the same 20. Post then spreads them out, and those asked for first
    // get the nearer spots.
    if (road.noUTurn) Post(plan, way, 20, {"noUTurn"});
    if (road.noPassing) Post(plan, way, 20, {"doNotPass"});
    if (way.bikeLane) Post(plan, way, 20, {"bikeLane"});
    if (way.centreTurnLane) Post(plan, way, 20, {"centreTurnLane"});
    // The way must have a lane, or front and back are undefined. PlanSigns calls this for open
    // ways only.
    if (way.lanes.front().kind == LaneKind::Bus) Post(plan, way, 20, {"busLane"});
    if (way.lanes.back().kind == LaneKind::HighOccupancy) {
        // Stands on the centre line rather than at the roadside, so it skips the search for a spot
        // and is not recorded as a fixture.
        plan.scenery.AddSign({"highOccupancy"}, Within(way.centre.PoseAt(20), {0, 0.5f, 0}));
        Post(plan, way, 70, {"slowTrafficKeepRight"});
    }
}

/// What waits at the junction at the end of the way.
void PostJunction(Plan& plan, const Way& way) {
    const float end = way.Length();
    if (way.control == Control::Stop) Post(plan, way, end, {"stop"});
    if (way.control == Control::Yield) Post(plan, way, end, {"yield"});
    // Traffic lights stand here.
    if (way.control == Control::Signals) plan.fixtures.push_back(way.RoadsidePose(end).position);

    std::vector<std::string> turns;
    for (Turn turn : way.bannedTurns) turns.push_back(turn == Turn::Left ? "noLeftTurn" : "noRightTurn");
    for (const Lane& lane : way.lanes) {
        if (lane.only) turns.push_back(lane.only == Turn::Left ? "leftOnly" : "rightOnly");
    }
    for (Turn turn : {Turn::Left, Turn::Right}) {
        const Way* next = way.After(turn);
        // One-way signs only fill up a post: once bans and lane rules have put two signs on it,
        // none is added.
        if (!next || !next->road->IsOneWay() || !next->road->hasPavements || turns.size() > 1) continue;
        // The sign shows which way the traffic crosses. An open way to the left carries it left,
        // and so does a closed one to the right, whose traffic comes towards the junction.
        const char* sign = next->IsOpen() == (turn == Turn::Left) ? "oneWayLeft" : "oneWayRight";
        // Both arms of a street that runs straight across give the same sign, which is wanted
        // once.
        if (!std::ranges::count(turns, sign)) turns.push_back(sign);
    }
    Post(plan, way, end - 12, turns);
    if (way.to->hasYellowBox) Post(plan, way, end - 24, {"doNotBlock"});
    if (way.to->isInterchange && way.control == Control::None) {
        const Way* ramp = way.After(Turn::Right);
        Post(plan, way, end - 55, {ramp && ramp->IsOpen() ? "exit" : "merge"});
    }
    if (way.road->centreLine == CentreLine::Barrier && way.control == Control::Signals) {
        Post(plan, way, end - 70, {"signalAhead"});
    }
}

/// A board over the lanes of a main road.
void AddGantry(Plan& plan, const Way& way, float distance, const std::string& heading, const std::string& line) {
    constexpr float kHeight = 7.6f;
    const Pose middle = way.centre.PoseAt(distance);
    // Reaches from the middle of the road to 1.3 beyond its edge. With a half width of 8 the posts
    // stand at 0 and 9.3.
    const float span = way.road->halfWidth + 1.3f;
    plan.fixtures.push_back(way.RoadsidePose(distance).position);
    // The box is centred on the middle of the road although only the right half is drawn, hence
    // twice the span. The model runs later, so it holds copies of the span and both texts and must
    // not refer to the way or the plan.
    plan.scenery.Place(middle, {2 * span + 1, kHeight + 2.5f, 2}, [=](MeshBuilder& mesh, Detail) {
        for (float x : {0.f, span}) mesh.Paint(Colours::kSteel).Block({x, 0, 0}, {0.35f, kHeight + 1, 0.35f});
        for (float y : {-0.7f, 0.7f}) mesh.Box({span / 2, kHeight + y, 0}, {span, 0.22f, 0.22f});
        const Vec3 board{span * 0.55f, kHeight, -0.25f};
        mesh.Paint(Colours::kTrim, 0, 0.7f).Box(board, {9.3f, 3.5f, 0.1f});
        mesh.Paint(Colours::kGreen, 0, 0.8f).Panel(board - kForward * 0.12f, {9, 3.2f}, -kForward);
        DrawText(mesh, board + Vec3{0, 0.65f, -0.2f}, heading, 1, 8.2f, kWhite);
        DrawText(mesh, board + Vec3{0, -0.85f, -0.2f}, line, 0.7f, 8.2f, kWhite);
    });
}

void PostDirections(Plan& plan, const Way& way) {
    const Way* ramp = way.to->isInterchange ? way.After(Turn::Right) : nullptr;
    if (ramp && ramp->IsOpen()) {
        // An open ramp at the end takes precedence, and the board then stands 100 before the
        // junction. Without one, only ways longer than 250 get a board, near their start.
        AddGantry(plan, way, way.Length() - 100, "TOWN CENTRE", "EXIT RIGHT");
    } else if (way.Length() > 250) {
        AddGantry(plan, way, 110, "RING HIGHWAY", "KEEP RIGHT");
    }
}

/// The name of the street that crosses at the end of `way`, on the far right corner.
void PostStreetName(Plan& plan, const Way& way) {
    const Way* crossing = way.After(Turn::Right);
    if (!crossing || !crossing->road->hasPavements || !way.road->hasPavements) return;
    // The corner belongs to the way that enters the junction from the right, which is the opposite
    // of the one a right turn leads into.
    const Polyline corner = KerbCorner(*crossing->opposite);
    const Pose base{corner.PointAt(corner.Length() * 0.7f, kPavementWidth - 0.3f),
                    LookRotation(DirectionOf(way.arriving))};
    plan.scenery.AddPostSolid(base.position, 0.06f, 3);
    plan.scenery.Place(base, {3, 3.6f, 1}, [name = ToUpper(crossing->road->street)](MeshBuilder& mesh, Detail detail) {
        // From further off the plate is not drawn at all, though its post stays solid.
        if (detail != Detail::Near) return;
        mesh.Paint(Colours::kIron)
            .Block({}, {0.1f, 3, 0.1f})
            .Paint(Colours::kGreen, 0, 0.5f)
            .Box(kUp * 3.25f, {2.8f, 0.55f, 0.06f});
        for (float heading : {0.f, 180.f}) {
            DrawText(mesh.Push({}, Euler(0, heading, 0)), {0, 3.25f, -0.05f}, name, 0.3f, 2.55f, kWhite);
            mesh.Pop();
        }
    });
}

/// Arrows on the outside of every tight bend.
void PostChevrons(Plan& plan, const Way& way) {
    constexpr float kStep = 14, kTightTurn = 17;
    for (float along = kStep; along < way.Length() - kStep; along += kStep) {
        const float turn = DeltaAngle(Heading(way.centre.DirectionAt(along - kStep / 2)),
                                      Heading(way.centre.DirectionAt(along + kStep / 2)));
        // Only turns to the left pass, as the roadside on the right is then the outside of the
        // bend. The opposite way sees the same bend as a right turn, so it is marked once. A turn
        // of 17 degrees in 14 metres means a radius of about 47 metres.
        if (turn > -kTightTurn) continue;
        const Pose pose = way.RoadsidePose(along, way.road->hasPavements ? 3.8f : 1.8f);
        if (plan.IsNearFixture(pose.position, 4)) continue;
        plan.scenery.AddSign({"chevronLeft"}, Within(pose, {}, 35));
        // The second board is turned to face the drivers of the opposite way.
        plan.scenery.AddSign({"chevronRight"}, Within(pose, {0.4f, 0, 0.9f}, 145));
    }
}

// Each way measures the point from its own start, so both directions meet the sign before they
// reach it. On a road of 200 with the point at 60 and `before` at 30, the signs stand at 30 on one
// way and 110 on the other.
void PostBothWays(Plan& plan, const Road& road, Vec3 point, float before, const std::vector<std::string>& signs) {
    for (const Way& way : road.ways) {
        if (way.IsOpen()) Post(plan, way, way.centre.Project(point) - before, signs);
    }
}

void PostPlace(Plan& plan, const Place& place) {
    const Way& way = *place.way;
    const Vec3 middle = way.centre.PointAt(place.distance);
    // A full driveway's width ahead of its middle: one of width 6 at 80 puts the sign at 74. Only
    // the first driveway counts.
    const float entrance =
        place.driveways.empty() ? place.distance : place.driveways[0].distance - place.driveways[0].width;
    switch (place.kind) {
        case PlaceKind::CarPark:
        case PlaceKind::RoofDeck:
            return Post(plan, way, entrance, {"parking"});
        case PlaceKind::LoadingYard:
            return Post(plan, way, entrance, {"loadingZone"});
        case PlaceKind::WeighStation:
            return Post(plan, way, entrance, {"weighStation"});
        case PlaceKind::Depot:
            return Post(plan, way, entrance, {"restricted"});
        case PlaceKind::FireHouse:
            return Post(plan, way, entrance, {"fireStation", "noParking"});
        case PlaceKind::BusStop:
            return Post(plan, way, place.distance + place.size.y / 2, {"busStop"});
        case PlaceKind::TollPlaza:
            return PostBothWays(plan, *way.road, middle, 90, {"toll"});
        case PlaceKind::OpeningBridge:
            return PostBothWays(plan, *way.road, middle, 30, {"drawBridge"});
        case PlaceKind::RockFall:
            return PostBothWays(plan, *way.road, middle, 65, {"fallingRocks"});
        case PlaceKind::SharpBend:
            return PostBothWays(plan, *way.road, middle, 50, {"rollOver"});
        default:
            return;
    }
}

}  // namespace

void PlanSigns(Plan& plan) {
    const RoadNetwork& network = plan.network;
    int count = 0;
    for (const Road& road : network.roads) {
        for (const Way& way : road.ways) {
            if (way.IsOpen()) {
                PostJunction(plan, way);
            } else {
                // Faces whoever would turn in against the traffic.
                Post(plan, way, 1, {"doNotEnter"});
                PostOnLeft(plan, way, 1, "doNotEnter");
                Post(plan, way, 28, {"wrongWay"});
            }
        }
    }
    for (const Crossing& zebra : network.zebras)
        PostBothWays(plan, *zebra.road, zebra.pose.position, 6, {"pedestrians"});
    for (const Crossing& crossing : network.railCrossings) {
        for (const Way& way : crossing.road->ways) {
            const float distance = crossing.DistanceAlong(way);
            // Nothing is drawn for this fixture. It keeps the spot just before the tracks free of
            // signs and roadside things.
            plan.fixtures.push_back(way.RoadsidePose(distance - network.railway.halfWidth - 1).position);
            Post(plan, way, distance - 32, {"railAhead"});
        }
    }
    for (const Place& place : network.places) PostPlace(plan, place);
    for (const Road& road : network.roads) {
        for (const Way& way : road.ways) {
            // The count goes up for open ways only and runs on across roads, so every third open
            // way of the network repeats its limit even where it does not change.
            if (way.IsOpen()) PostRules(plan, way, ++count % 3 == 0);
            if (!road.IsOneWay()) PostChevrons(plan, way);
            if (road.centreLine == CentreLine::Barrier) PostDirections(plan, way);
            if (way.IsOpen()) PostStreetName(plan, way);
        }
    }
}

}  // namespace tarnhill::City
