/*
 * Builds the road network from its JSON description in stages that depend on each other. Streets
 * are cut into roads at the junctions they name, the widths of those roads size the junctions, and
 * only then can centre lines run from one junction's edge to the next. Turn restrictions follow,
 * then the links between lanes, then crossings and places. `Reader` carries the description, the
 * network and the roads' courses through these stages, while `ReadWay` and `ReadDistance` also
 * serve the reading of places.
 */
#include "content/city/RoadNetworkReader.h"

#include <algorithm>
#include <map>

#include "engine/core/Assets.h"

namespace tarnhill::City {
namespace {

// Added to a junction's half size beyond the widest kerb, to leave room for the rounded corners.
constexpr float kKerbRadius = 9;
constexpr float kInterchangeKerbRadius = 20;
constexpr float kLaneWidth = 4;
// Between a kerb and the outermost lane. It is also the strip between the two directions when
// there is no turn lane or barrier.
constexpr float kGutterWidth = 0.3f;
constexpr float kParkingWidth = 3;
constexpr float kBikeLaneWidth = 2.2f;
constexpr float kBarrierWidth = 2.4f;
/// Roads are level this far from a junction.
constexpr float kLevelApproach = 10;

/// A point that a road passes, or a corner that it rounds.
struct Waypoint {
    // With a radius, the road cuts the corner and passes inside this point.
    Vec3 position;
    float radius = 0;
};

// `at` holds x and z, and the height becomes y, or 0 when it is left out.
Vec3 ReadPosition(const AssetField& field) {
    const Vec2 at = field["at"].Vector2();
    return {at.x, field.Float("height", 0), at.y};
}

// The names must stay in the order of `Turn`.
Turn ReadTurn(const AssetField& field) { return Turn(field.OneOf({"left", "straight", "right"})); }

bool RunsNorthSouth(Compass side) { return side == Compass::North || side == Compass::South; }

/// The line seen from above, with its corners rounded.
Polyline Plan(const std::vector<Waypoint>& waypoints) {
    Polyline plan;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const Vec3 here = Flat(waypoints[i].position);
        if (waypoints[i].radius == 0) {
            plan.Append(here);
            continue;
        }
        // Looks at both neighbours, so the first and last waypoints must have no radius. Those are
        // junctions, which `ReadStreet` adds without one.
        const Vec3 in = Normalized(here - Flat(waypoints[i - 1].position));
        const Vec3 out = Normalized(Flat(waypoints[i + 1].position) - here);
        // The distance from the corner to where an arc of that radius touches each side. With a
        // radius of 20, a right angle gives 20 and a bend of 60 degrees gives 11.5.
        const float reach = waypoints[i].radius * std::tan(Angle(in, out) * kDegToRad / 2);
        plan.Append(Polyline::Connecting(here - in * reach, in, here + out * reach, out));
    }
    return plan;
}

/// Gives `plan` the waypoints' heights, joined by even slopes whose crests and dips are rounded.
Polyline Raised(const Polyline& plan, const std::vector<Waypoint>& waypoints) {
    // Keyed by distance along the plan. The end heights are entered 10 in from the ends, so the
    // smoothing below, which looks 10 either way, still finds the junction's exact height at the
    // very end.
    std::map<float, float> heights{{kLevelApproach, waypoints.front().position.y},
                                   {plan.Length() - kLevelApproach, waypoints.back().position.y}};
    for (std::size_t i = 1; i + 1 < waypoints.size(); ++i) {
        // Projected because a rounded corner no longer lies on the line. Every waypoint sets a
        // height, so a corner given without one brings the road to 0 there.
        heights[plan.Project(Flat(waypoints[i].position))] = waypoints[i].position.y;
    }
    // Straight slopes between the known heights, and level beyond the first and last.
    const auto sharpHeight = [&heights](float along) {
        const auto next = heights.upper_bound(along);
        if (next == heights.begin()) return next->second;
        const auto last = std::prev(next);
        if (next == heights.end()) return last->second;
        return Lerp(last->second, next->second, InverseLerp(last->first, next->first, along));
    };
    // The mean of nine samples, 2.5 apart. It leaves an even slope as it is and rounds its ends: a
    // crest at 6 between slopes of 0.1 comes out at 5.44, so the road passes a little below the
    // waypoint.
    const auto height = [&](float along) {
        constexpr int kSamples = 4;
        float sum = 0;
        for (int i = -kSamples; i <= kSamples; ++i) sum += sharpHeight(along + kLevelApproach * i / kSamples);
        return sum / (2 * kSamples + 1);
    };

    Polyline line({plan.Points().front() + kUp * height(0)});
    for (std::size_t i = 1; i < plan.Points().size(); ++i) {
        const float from = plan.Distances()[i - 1];
        const float to = plan.Distances()[i];
        // Only stretches that climb are divided, into steps of about 5: one of 23 gets four of
        // 5.75. Level ones stay a single segment.
        const int steps = std::abs(height(from) - height(to)) < 0.001f ? 1 : std::max(1, int((to - from) / 5));
        for (int step = 1; step <= steps; ++step) {
            const float along = Lerp(from, to, float(step) / steps);
            line.Append(plan.PointAt(along) + kUp * height(along));
        }
    }
    return line;
}

// Chooses the lane to arrive in: the rightmost for a right turn, the leftmost for a left turn,
// otherwise the same index as far as the next way has one. From lane 2 into a way of two lanes
// that is lane 1.
void LinkLane(Lane& lane, Turn turn) {
    const std::vector<Lane>& onward = lane.way->After(turn)->lanes;
    const int last = int(onward.size()) - 1;
    int index = turn == Turn::Right ? 0 : turn == Turn::Left ? last : std::min(lane.index, last);
    // Moves off a reserved lane. A bus lane is avoided from any lane, a high-occupancy lane only
    // by those that aren't one themselves.
    if (onward[index].kind == LaneKind::Bus) ++index;
    if (onward[index].kind == LaneKind::HighOccupancy && lane.kind != LaneKind::HighOccupancy) --index;
    // Keeps a pointer into the other way's `lanes`, so that vector must not grow afterwards.
    // `TurnPath` needs both lanes' paths.
    lane.links.push_back({turn, &onward[index], TurnPath(lane, onward[index])});
}

// The way ahead must exist, be open in that direction and not be banned by a sign, so the bans
// have to be read first.
bool IsLegal(const Way& way, Turn turn) {
    const Way* next = way.After(turn);
    if (!next || !next->IsOpen() || std::ranges::count(way.bannedTurns, turn)) return false;
    if (!way.to->isInterchange) return true;
    // At an interchange the arms without a control are the main road, which may go straight on;
    // the others can only turn right.
    return turn == Turn::Right || (turn == Turn::Straight && way.control == Control::None);
}

/// Turns start from the outermost lane on their side, or from its neighbour too when that lane is reserved.
bool Serves(const Lane& lane, Turn turn) {
    // A marked lane serves its own turn and nothing else.
    if (lane.only) return turn == lane.only;
    const std::vector<Lane>& lanes = lane.way->lanes;
    const auto isReserved = [](const Lane& other) { return other.kind != LaneKind::Normal; };
    // True for lane 0, which has nothing to its right. With a bus lane at 0, lane 1 may turn right
    // as well, but lane 2 may not.
    if (turn == Turn::Right) return std::all_of(lanes.begin(), lanes.begin() + lane.index, isReserved);
    if (turn == Turn::Left) return std::all_of(lanes.begin() + lane.index + 1, lanes.end(), isReserved);
    return true;
}

void LinkLanes(Way& way) {
    for (Lane& lane : way.lanes) {
        for (Turn turn : {Turn::Left, Turn::Straight, Turn::Right}) {
            if (IsLegal(way, turn) && Serves(lane, turn)) LinkLane(lane, turn);
        }
        // Gives a lane that got nothing a turn it wouldn't normally serve, right before left. At
        // the foot of a T junction, the middle one of three lanes has no way straight on and turns
        // right instead.
        for (Turn turn : {Turn::Right, Turn::Left}) {
            if (lane.links.empty() && IsLegal(way, turn)) LinkLane(lane, turn);
        }
        if (lane.links.empty()) throw AssetError("A lane of " + way.Name() + " leads nowhere");
    }
}

// Holds references only, so the description and the network must outlive it.
class Reader {
public:
    Reader(const AssetField& source, RoadNetwork& target) : description(source), network(target) {}

    void Read() {
        description.AllowOnly({"limits", "river", "railway", "junctions", "streets", "turnOnly", "bannedTurns",
                               "zebras", "railCrossings", "places"});
        ReadLandscape();
        for (const std::string& name : description["junctions"].Keys()) ReadJunction(name);
        for (const AssetField& street : description["streets"].Items()) ReadStreet(street);
        // Waits for all the streets, since any arm can be the widest.
        for (Junction& junction : network.junctions) SizeJunction(junction);
        // `courses` runs parallel to `network.roads`; `AddRoad` adds to both at once.
        for (std::size_t i = 0; i < network.roads.size(); ++i) LayOut(network.roads[i], courses[i]);
        ReadRestrictions();
        // Starts only when every road is laid out, because a link's path ends on a lane of another
        // road.
        for (Road& road : network.roads) std::ranges::for_each(road.ways, LinkLanes);
        // Comes before the places, whose kerb bays keep clear of the zebras.
        ReadCrossings();
        ReadPlaces(description, network);
    }

private:
    void ReadLandscape() {
        network.limits = {description["limits"]["min"].Vector2(), description["limits"]["max"].Vector2()};
        const AssetField river = description["river"];
        network.river = {river["west"].Float(), river["east"].Float(), river["level"].Float()};
        const AssetField railway = description["railway"];
        const float z = railway["z"].Float();
        network.railway = {Polyline({{railway["west"].Float(), 0, z}, {railway["east"].Float(), 0, z}}),
                           railway["halfWidth"].Float()};
    }

    void ReadJunction(const std::string& name) {
        const AssetField field = description["junctions"][name];
        field.AllowOnly({"at", "height", "control", "minor", "zebras", "yellowBox", "interchange"});
        // A deque keeps its elements in place as it grows, so ways can hold pointers to junctions,
        // and likewise to roads.
        Junction& junction = network.junctions.emplace_back();
        junction.name = name;
        junction.position = ReadPosition(field);
        if (field.Has("control"))
            junction.control = Control(field["control"].OneOf({"none", "signals", "stop", "yield"}));
        junction.isInterchange = field.Bool("interchange", false);
        junction.hasYellowBox = field.Bool("yellowBox", false);
        junction.hasZebras = field.Bool("zebras", false);
    }

    Junction& JunctionOf(const AssetField& name) {
        const auto match = std::ranges::find(network.junctions, name.String(), &Junction::name);
        if (match == network.junctions.end()) name.Fail("there is no such junction");
        return *match;
    }

    // Collects points until the next junction, which closes one road and begins another. Going
    // through A1, a bend, B1 and C1 makes the roads A1-B1 with three waypoints and B1-C1 with two.
    void ReadStreet(const AssetField& street) {
        street.AllowOnly({"name", "through", "limit", "minimum", "lanes", "laneWidth", "oneWay", "centre", "parking",
                          "bikeLanes", "busLane", "highOccupancy", "pavements", "schoolZone", "noPassing", "noUTurn"});
        Junction* last = nullptr;
        std::vector<Waypoint> course;
        for (const AssetField& stop : street["through"].Items()) {
            if (!stop.Raw().IsString()) {
                stop.AllowOnly({"at", "height", "radius"});
                course.push_back({ReadPosition(stop), stop.Float("radius", 0)});
                continue;
            }
            Junction& junction = JunctionOf(stop);
            course.push_back({junction.position});
            // The first junction has no road behind it yet.
            if (last) AddRoad(street, *last, junction, course);
            last = &junction;
            course = {{junction.position}};
        }
    }

    void AddRoad(const AssetField& street, Junction& from, Junction& to, const std::vector<Waypoint>& course) {
        Road& road = network.roads.emplace_back();
        courses.push_back(course);
        road.street = street["name"].String();
        road.speedLimit = street["limit"].Int();
        road.minimumSpeed = street.Int("minimum", 0);
        road.hasPavements = street.Bool("pavements", true);
        road.isSchoolZone = street.Bool("schoolZone", false);
        road.noPassing = street.Bool("noPassing", false);
        road.noUTurn = street.Bool("noUTurn", false);
        if (street.Has("centre")) {
            // Must be set before `AddLanes`, which works out the width from it.
            road.centreLine = CentreLine(street["centre"].OneOf({"none", "dashed", "double", "turnLane", "barrier"}));
        }
        // Judged by the next point of the course rather than the far junction, as the road may
        // bend on the way. Both sides are checked before `Attach` takes them, since a taken side
        // is an error.
        const Compass fromSide = SideTowards(street, from, course[1].position);
        const Compass toSide = SideTowards(street, to, course[course.size() - 2].position);
        Attach(road, 0, from, fromSide, to, toSide);
        Attach(road, 1, to, toSide, from, fromSide);
        AddLanes(street, road);
    }

    static Compass SideTowards(const AssetField& street, const Junction& junction, Vec3 point) {
        const Vec3 direction = Normalized(Flat(point - junction.position));
        // A heading just short of 360 rounds to 4, which the modulo brings back to North.
        const Compass side = Compass(RoundToInt(Heading(direction) / 90) % 4);
        // Allows for about 0.8 degrees of deviation.
        if (Dot(direction, DirectionOf(side)) < 0.9999f)
            street.Fail("it must leave " + junction.name + " due N, E, S or W");
        if (junction.Exit(side)) street.Fail("another road leaves " + junction.name + " on the same side");
        return side;
    }

    void Attach(Road& road, int which, Junction& from, Compass fromSide, const Junction& to, Compass toSide) {
        Way& way = road.ways[which];
        way.road = &road;
        way.opposite = &road.ways[1 - which];
        way.from = &from;
        way.to = &to;
        way.leaving = fromSide;
        // A road that joins on the junction's west side arrives heading east.
        way.arriving = Opposite(toSide);
        from.exits[static_cast<int>(fromSide)] = &way;
        const AssetField field = description["junctions"][to.name];
        // Without `minor` the control binds every arm. With it, only the arms on that axis: where
        // `minor` is EW, drivers from the north and south meet no control.
        const bool isBound = !field.Has("minor") || (field["minor"].OneOf({"NS", "EW"}) == 0) == RunsNorthSouth(toSide);
        way.control = isBound ? to.control : Control::None;
    }

    /// Lays the lanes out from the right-hand kerb inwards.
    static void AddLanes(const AssetField& street, Road& road) {
        const int count = street.Int("lanes", 1);
        const float width = street.Float("laneWidth", kLaneWidth);
        const bool isOneWay = street.Bool("oneWay", false);
        const float parking = street.Bool("parking", false) ? kParkingWidth : 0;
        const float bike = street.Bool("bikeLanes", false) ? kBikeLaneWidth : 0;
        const float side = kGutterWidth + parking + bike + count * width;
        const float middle = road.centreLine == CentreLine::TurnLane  ? kLaneWidth
                             : road.centreLine == CentreLine::Barrier ? kBarrierWidth
                                                                      : kGutterWidth;
        // A two-way road has all of `side` in each half, plus half the middle strip. A one-way
        // street has it once, with a second gutter on the left. One plain lane each way gives 0.3
        // + 4 + 0.15 = 4.45; one way with parking and two lanes gives (11.3 + 0.3) / 2 = 5.8.
        road.halfWidth = isOneWay ? (side + kGutterWidth) / 2 : side + middle / 2;
        if (isOneWay) road.centreLine = CentreLine::None;

        // The second way of a one-way street gets no lanes, which is what marks it as closed.
        for (int which = 0; which < (isOneWay ? 1 : 2); ++which) {
            Way& way = road.ways[which];
            float edge = road.halfWidth - kGutterWidth;
            const auto next = [&](LaneKind kind, float laneWidth, int index = 0) {
                // Moves from the kerb towards the left, so the order of the calls below is the
                // order of the lanes. In the one-way example parking is centred at 4 and the
                // driving lanes at 0.5 and -3.5, left of the centre line.
                edge -= laneWidth;
                return Lane{
                    .way = &way, .kind = kind, .index = index, .width = laneWidth, .offset = edge + laneWidth / 2};
            };
            if (parking > 0) way.parkingLane = next(LaneKind::Parking, parking);
            if (bike > 0) way.bikeLane = next(LaneKind::Bike, bike);
            for (int index = 0; index < count; ++index) way.lanes.push_back(next(LaneKind::Normal, width, index));
            // What is left of the half width is half this lane, so its offset comes out at 0 and
            // both ways describe the same strip.
            if (road.centreLine == CentreLine::TurnLane) way.centreTurnLane = next(LaneKind::CentreTurn, middle);
            if (street.Bool("busLane", false)) way.lanes.front().kind = LaneKind::Bus;
            if (street.Bool("highOccupancy", false)) way.lanes.back().kind = LaneKind::HighOccupancy;
        }
    }

    void SizeJunction(Junction& junction) const {
        if (junction.ArmCount() < 3)
            description["junctions"][junction.name].Fail("a junction needs at least three arms");
        for (const Way* exit : junction.exits) {
            if (!exit) continue;
            // A road running north or south takes up room along x, the others along z.
            float& across = RunsNorthSouth(exit->leaving) ? junction.halfSize.x : junction.halfSize.y;
            across = std::max(across, exit->road->halfWidth);
        }
        // Roads of half widths 4.45 and 8.45 make a box of 13.45 by 17.45, again in halves.
        junction.halfSize += Vec2(junction.isInterchange ? kInterchangeKerbRadius : kKerbRadius);
    }

    static Vec3 EdgeOf(const Way& exit) {
        const Vec2 half = exit.from->halfSize;
        return exit.from->position + DirectionOf(exit.leaving) * (RunsNorthSouth(exit.leaving) ? half.y : half.x);
    }

    // Takes a copy of the course, as its ends move from the junctions' middles to the edges of
    // their boxes. The heights stay, since `EdgeOf` moves only sideways.
    static void LayOut(Road& road, std::vector<Waypoint> course) {
        course.front().position = EdgeOf(road.ways[0]);
        course.back().position = EdgeOf(road.ways[1]);
        road.ways[0].centre = Raised(Plan(course), course);
        // The same line backwards, so a distance converts between the two ways by subtracting it
        // from their common length.
        road.ways[1].centre = road.ways[0].centre.Reversed();
        for (Way& way : road.ways) {
            for (Lane& lane : way.lanes) lane.path = way.centre.Shifted(lane.offset);
            for (std::optional<Lane>* lane : {&way.bikeLane, &way.parkingLane, &way.centreTurnLane}) {
                if (*lane) (*lane)->path = way.centre.Shifted((*lane)->offset);
            }
        }
    }

    void ReadRestrictions() {
        for (const AssetField& field : description.Items("turnOnly")) {
            Way& way = ReadWay(field["way"], network);
            // A negative number turns into a huge one here and fails the check below too.
            const std::size_t lane = field["lane"].Int();
            if (lane >= way.lanes.size()) field["lane"].Fail("there is no such lane");
            way.lanes[lane].only = ReadTurn(field["turn"]);
        }
        for (const AssetField& field : description.Items("bannedTurns")) {
            ReadWay(field["way"], network).bannedTurns.push_back(ReadTurn(field["turn"]));
        }
    }

    void ReadCrossings() {
        const auto crossingAt = [](const AssetField& field, const Way& way, float distance) {
            return Crossing{field["name"].String(), way.road, distance, way.centre.PoseAt(distance)};
        };
        for (const AssetField& field : description.Items("zebras")) {
            // Whichever direction the asset names, the distance is taken along the first way, as
            // `Crossing::distance` requires.
            const Way& way = ReadWay(field["way"], network).road->ways[0];
            network.zebras.push_back(crossingAt(field, way, ReadDistance(field["at"], way)));
        }
        const Polyline& track = network.railway.line;
        for (const AssetField& field : description.Items("railCrossings")) {
            const Way& way = ReadWay(field["way"], network).road->ways[0];
            // The track runs west to east, so its point nearest the junction has the junction's x.
            // On a road that runs due north or south from there, that is where the two meet.
            const Vec3 onTrack = track.PointAt(track.Project(way.from->position));
            network.railCrossings.push_back(crossingAt(field, way, way.centre.Project(onTrack)));
        }
    }

    const AssetField& description;
    RoadNetwork& network;
    std::vector<std::vector<Waypoint>> courses;  ///< One for each road.
};

}  // namespace

void ReadRoadNetwork(const AssetField& description, RoadNetwork& network) { Reader(description, network).Read(); }

// Names are directional, so "B4-C4" and "C4-B4" find opposite ways of one road. `Fail` must not
// return, as nothing follows it.
Way& ReadWay(const AssetField& name, RoadNetwork& network) {
    const std::string wanted = name.String();
    for (Road& road : network.roads) {
        for (Way& way : road.ways) {
            if (way.Name() == wanted) return way;
        }
    }
    name.Fail("there is no such road");
}

float ReadDistance(const AssetField& point, const Way& way) {
    const Vec2 at = point.Vector2();
    // Projects twice because the point has no height. The first pass finds roughly where it lies;
    // the second uses the road's height there, so that a raised or sloping road doesn't skew the
    // result.
    const float roughly = way.centre.Project({at.x, 0, at.y});
    return way.centre.Project({at.x, way.centre.PointAt(roughly).y, at.y});
}

}  // namespace tarnhill::City
