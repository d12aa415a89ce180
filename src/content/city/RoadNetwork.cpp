/*
 * Answers questions about a finished network: what has a given name, where a point along a way
 * lies, what a turn leads to and which road is nearest. The constructor hands all the building to
 * `ReadRoadNetwork`, and the lookups then follow the pointers between ways, roads and junctions.
 * Turning and kerb walking are arithmetic on `Compass` and `Turn`, so they depend on the order of
 * those enums.
 */
#include "content/city/RoadNetwork.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "content/city/RoadNetworkReader.h"
#include "engine/core/Assets.h"

namespace tarnhill::City {
namespace {

template <class Items>
const auto* FindNamed(const Items& items, std::string_view name) {
    const auto match = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
    return match == items.end() ? nullptr : &*match;
}

// Turns a failed lookup into an exception that names what was asked for, so callers can hand out
// references.
template <class Item>
const Item& Known(const Item* item, std::string_view kind, std::string_view name) {
    if (!item) throw std::invalid_argument("The city has no " + std::string(kind) + " \"" + std::string(name) + "\"");
    return *item;
}

// On a way of 80, -5 becomes 75. Nothing is clamped here.
float FromStart(const Way& way, float distance) { return distance < 0 ? way.Length() + distance : distance; }

}  // namespace

Vec3 DirectionOf(Compass side) {
    constexpr Vec3 kDirections[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    return kDirections[static_cast<int>(side)];
}

Compass Turned(Compass heading, Turn turn) {
    // `Turn` counts from Left = 0, so adding 3 shifts a left turn to one step back, modulo 4. East
    // with Left is (1 + 0 + 3) % 4 = North; with Right it is (1 + 2 + 3) % 4 = South.
    return Compass((static_cast<int>(heading) + static_cast<int>(turn) + 3) % 4);
}

Compass Opposite(Compass side) { return Compass((static_cast<int>(side) + 2) % 4); }

// Needs the lanes' paths to be laid out. The compass directions serve as tangents because roads
// meet junctions due north, east, south or west.
Polyline TurnPath(const Lane& from, const Lane& to) {
    return Polyline::Connecting(from.path.Points().back(), DirectionOf(from.way->arriving), to.path.Points().front(),
                                DirectionOf(to.way->leaving));
}

// The first arm found from the right round to the left is where the kerb goes, whether or not the
// turn is legal. The reader refuses junctions with fewer than three arms, so in a network it built
// one of the turns is found.
const Way& NextAlongKerb(const Way& way) {
    for (Turn turn : {Turn::Right, Turn::Straight, Turn::Left}) {
        if (const Way* next = way.After(turn)) return *next;
    }
    return *way.opposite;
}

Polyline KerbCorner(const Way& way) {
    const Way& next = NextAlongKerb(way);
    return Polyline::Connecting(way.centre.PointAt(way.Length(), way.road->halfWidth), DirectionOf(way.arriving),
                                next.centre.PointAt(0, next.road->halfWidth), DirectionOf(next.leaving));
}

const Link* Lane::LinkFor(Turn turn) const {
    const auto match = std::ranges::find(links, turn, &Link::turn);
    return match == links.end() ? nullptr : &*match;
}

std::string Way::Name() const { return from->name + "-" + to->name; }

Pose Way::LanePose(float distance, int lane) const {
    return centre.PoseAt(FromStart(*this, distance), lanes.at(lane).offset);
}

Pose Way::RoadsidePose(float distance, float setback) const {
    const float along = FromStart(*this, distance);
    const Vec3 ground = centre.PointAt(along, road->halfWidth + setback);
    // Flattening the direction keeps things upright on a slope.
    return {ground + kUp * (road->hasPavements ? kKerbHeight : 0), LookRotation(Flat(centre.DirectionAt(along)))};
}

Pose Way::StopLine() const {
    // Halfway between the outer lanes: offsets of 6.15 and 2.15 give 4.15. A way without driving
    // lanes has its line in the middle of the road.
    return centre.PoseAt(Length(), IsOpen() ? (lanes.front().offset + lanes.back().offset) / 2 : 0);
}

// Relies on the driving lanes of a way sharing one width, as `AddLanes` makes them.
float Way::DrivingWidth() const { return IsOpen() ? lanes.size() * lanes.front().width : 0; }

Polyline Way::Pavement() const {
    // 2.1 from the kerb. `PavementLoops` shifts the corners by the same amount, so the pieces join
    // up.
    return road->hasPavements ? centre.Shifted(road->halfWidth + kPavementWidth * 0.6f, kKerbHeight) : Polyline();
}

const Way* Way::After(Turn turn) const { return to->Exit(Turned(arriving, turn)); }

int Junction::ArmCount() const { return 4 - int(std::ranges::count(exits, nullptr)); }

float Crossing::DistanceAlong(const Way& way) const {
    // `way` must belong to this crossing's road. A crossing at 30 on a road of 100 is at 70 for
    // the opposite way.
    return &way == &road->ways[0] ? distance : way.Length() - distance;
}

Vec3 Place::ToWorld(Vec3 local) const { return pose.position + pose.rotation * local; }

// Ways, lanes and places point at objects inside these containers, which is why the network can't
// be copied.
RoadNetwork::RoadNetwork(const AssetField& description) { ReadRoadNetwork(description, *this); }

const Junction& RoadNetwork::JunctionNamed(std::string_view name) const {
    return Known(FindNamed(junctions, name), "junction", name);
}

const Way& RoadNetwork::WayBetween(std::string_view from, std::string_view to) const {
    const Way* match = nullptr;
    // An unknown `from` is reported as a junction, an unknown `to` as a road.
    for (const Way* exit : JunctionNamed(from).exits) {
        if (exit && exit->to->name == to) match = exit;
    }
    return Known(match, "road", std::string(from) + "-" + std::string(to));
}

const Way& RoadNetwork::WayNamed(std::string_view name) const {
    // Splits at the first dash, so a junction's name must not contain one.
    const std::size_t dash = name.find('-');
    return WayBetween(name.substr(0, dash), dash == name.npos ? "" : name.substr(dash + 1));
}

const Place& RoadNetwork::PlaceNamed(std::string_view name) const {
    return Known(FindNamed(places, name), "place", name);
}

const Crossing& RoadNetwork::CrossingNamed(std::string_view name) const {
    const Crossing* zebra = FindNamed(zebras, name);
    return Known(zebra ? zebra : FindNamed(railCrossings, name), "crossing", name);
}

RoadNetwork::Location RoadNetwork::Locate(Vec3 point) const {
    Location nearest;
    float nearestGap = kInfinity;
    for (const Road& road : roads) {
        const Polyline& centre = road.ways[0].centre;
        const float along = centre.Project(point);
        const Vec3 away = point - centre.PointAt(along);
        // Measured from the kerb and negative on the road itself, so a wide road isn't at a
        // disadvantage: 10 from the middle of one with a half width of 8.45 (1.55) beats 6.5 from
        // one with 4.45 (2.05).
        const float gap = Length(away) - road.halfWidth;
        if (gap >= nearestGap) continue;
        nearestGap = gap;
        const float offset = Dot(away, RightOf(centre.DirectionAt(along)));
        // A point on the left belongs to the opposite way, so the distance is counted from the
        // other end and the offset changes sign. The result's offset is never negative.
        nearest = offset >= 0 ? Location{&road.ways[0], along, offset}
                              : Location{&road.ways[1], centre.Length() - along, -offset};
    }
    return nearest;
}

std::vector<Polyline> RoadNetwork::PavementLoops() const {
    std::vector<Polyline> loops;
    std::set<const Way*> walked;
    for (const Road& road : roads) {
        for (const Way& first : road.ways) {
            Polyline loop;
            bool isPaved = true;
            // `insert` reports whether the way is new, which ends the walk when it comes back to
            // its start. Each way has its own successor round a junction, so a walk can't run into
            // the middle of another.
            for (const Way* way = &first; walked.insert(way).second; way = &NextAlongKerb(*way)) {
                // One way without pavement drops the whole loop, but the walk goes on so that the
                // rest of its ways are marked and don't start a partial loop later.
                isPaved = isPaved && way->road->hasPavements;
                loop.Append(way->Pavement());
                loop.Append(KerbCorner(*way).Shifted(kPavementWidth * 0.6f, kKerbHeight));
            }
            // The loop is also empty when `first` was already part of an earlier walk.
            if (!isPaved || loop.IsEmpty()) continue;
            loop.Append(loop.Points().front());
            loops.push_back(std::move(loop));
        }
    }
    return loops;
}

const RoadNetwork& Roads() {
    // Built once, on the first call. If reading throws, the next call tries again.
    static const RoadNetwork network(Assets::ReadJson("city/roads.json"));
    return network;
}

}  // namespace tarnhill::City
