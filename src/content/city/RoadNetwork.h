#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Polyline.h"

namespace tarnhill {
class AssetField;
}

/// The one description of the city's roads, from which its geometry, rules, traffic and routes all derive.
/// Traffic keeps right. Every road leaves its junctions due north (+z), east (+x), south or west and may curve and
/// climb in between. Speeds are those of the speedometer. docs/city.md has the map and the names.
namespace tarnhill::City {

inline constexpr float kKerbHeight = 0.1f;
inline constexpr float kPavementWidth = 3.5f;
inline constexpr float kZebraDepth = 3;  ///< Measured along the road.

struct Junction;
struct Lane;
struct Road;
struct Way;

enum class Compass { North, East, South, West };
enum class Turn { Left, Straight, Right };
enum class Control { None, Signals, Stop, Yield };
enum class CentreLine { None, Dashed, Double, TurnLane, Barrier };
/// Only buses and other heavy vehicles may use `Bus` and `HighOccupancy` lanes.
enum class LaneKind { Normal, Bus, HighOccupancy, Bike, Parking, CentreTurn };

/// A legal move through a junction, from the end of one lane to the start of another.
struct Link {
    Turn turn = Turn::Straight;
    const Lane* to = nullptr;
    Polyline path;
};

struct Lane {
    const Way* way = nullptr;
    LaneKind kind = LaneKind::Normal;
    int index = 0;  ///< Among the way's driving lanes, 0 being the rightmost.
    float width = 0;
    float offset = 0;          ///< Of its middle, to the right of the way's centre line.
    Polyline path;             ///< Its middle, from the edge of one junction to the stop line of the next.
    std::optional<Turn> only;  ///< Set for a lane marked as turn-only.
    std::vector<Link> links;   ///< At most one for each turn; a driving lane has at least one.

    const Link* LinkFor(Turn turn) const;
};

/// A marked parking space.
struct Bay {
    Pose pose;      ///< Its middle, facing as a car that drove in forwards.
    Vec2 size;      ///< Width and length.
    Vec3 approach;  ///< The middle of the aisle or lane beside it.
};

/// One direction of a road. Distances along a way are measured on its `centre`.
struct Way {
    const Road* road = nullptr;
    const Junction* from = nullptr;
    const Junction* to = nullptr;
    const Way* opposite = nullptr;
    Polyline centre;                    ///< The middle of the whole road, in this direction. It ends at the stop line.
    Compass leaving = Compass::North;   ///< The direction of travel at its start.
    Compass arriving = Compass::North;  ///< The direction of travel at its end.

    std::vector<Lane> lanes;  ///< For driving, rightmost first. Empty against a one-way street.
    std::optional<Lane> bikeLane;
    std::optional<Lane> parkingLane;
    std::optional<Lane> centreTurnLane;  ///< Shared with the opposite way.
    std::vector<Bay> kerbBays;           ///< In the parking lane, in the order passed.

    Control control = Control::None;  ///< What a driver meets at its end.
    std::vector<Turn> bannedTurns;    ///< At its end, by a sign.

    std::string Name() const;  ///< Such as "B4-C4".
    bool IsOpen() const { return !lanes.empty(); }
    float Length() const { return centre.Length(); }
    /// In the middle of a driving lane. A negative distance counts back from the stop line.
    Pose LanePose(float distance, int lane = 0) const;
    /// On the right-hand pavement or verge, `setback` metres from the kerb, facing the way of travel.
    Pose RoadsidePose(float distance, float setback = 0.8f) const;
    /// The middle of the stop line, which spans the driving lanes, facing the way of travel.
    Pose StopLine() const;
    /// Of all the driving lanes together.
    float DrivingWidth() const;
    /// The middle of the right-hand pavement; empty when there is none.
    Polyline Pavement() const;
    /// The way that a turn at its end leads onto, legal or not; null where there is no road.
    const Way* After(Turn turn) const;
};

/// The stretch of a street between two neighbouring junctions.
struct Road {
    std::string street;
    std::array<Way, 2> ways;  ///< A one-way street is open along the first.
    CentreLine centreLine = CentreLine::Dashed;
    float halfWidth = 0;  ///< From the middle to either kerb.
    int speedLimit = 0;
    int minimumSpeed = 0;      ///< 0 for none.
    bool hasPavements = true;  ///< Otherwise it runs between guard rails.
    bool isSchoolZone = false;
    bool noPassing = false;
    bool noUTurn = false;

    bool IsOneWay() const { return !ways[1].IsOpen(); }
};

struct Junction {
    std::string name;
    Vec3 position;
    Vec2 halfSize;                    ///< Along x and z. Roads begin, and stop lines lie, at the edge of this box.
    Control control = Control::None;  ///< See `Way::control` for the arms that it binds.
    bool isInterchange = false;       ///< Ramps join and leave by right turns; nothing crosses the main road.
    bool hasYellowBox = false;
    bool hasZebras = false;             ///< Across each arm, just inside the box.
    std::array<const Way*, 4> exits{};  ///< By `Compass`; null where there is no arm.

    const Way* Exit(Compass side) const { return exits[static_cast<int>(side)]; }
    /// The way that comes in on that side, or null.
    const Way* Entry(Compass side) const { return Exit(side) ? Exit(side)->opposite : nullptr; }
    int ArmCount() const;
};

/// A zebra crossing between junctions, or a level crossing.
struct Crossing {
    std::string name;
    const Road* road = nullptr;
    float distance = 0;  ///< Of its middle, along the road's first way.
    Pose pose;           ///< In the middle of the road, facing along the first way.

    float DistanceAlong(const Way& way) const;
};

/// One straight track from west to east, between two tunnels.
struct Railway {
    Polyline line;        ///< At road level.
    float halfWidth = 0;  ///< Of the fenced strip; barriers belong just outside it.
};

/// The river runs from south to north between quay walls.
struct River {
    float west = 0, east = 0;  ///< The x of its banks.
    float level = 0;           ///< The y of its surface.
};

/// The gap in the pavement through which a site is entered and left.
struct Driveway {
    const Way* way = nullptr;  ///< The site is on its right.
    float distance = 0;        ///< Along `way`.
    float width = 0;
    Pose mouth;      ///< At the edge of the site, facing in.
    Polyline entry;  ///< From the rightmost lane to a little inside the site.
    Polyline exit;   ///< From a little inside the site to the rightmost lane.
};

enum class PlaceKind {
    // Sites beside the road. The pose is the middle of the site, facing away from the road.
    CarPark,
    Yard,
    ContainerYard,
    RoofDeck,  ///< The pose is at deck height; `aisles` holds the ramp, from the driveway up.
    LoadingYard,
    WeighStation,
    Depot,
    FireHouse,
    School,
    Park,
    // Stretches of the road. The pose is in the middle of the road (for a bus stop, of the rightmost lane), facing
    // along `way`.
    BusStop,
    TollPlaza,
    Bridge,
    OpeningBridge,
    RockFall,
    SharpBend,
};

struct Place {
    std::string name;
    PlaceKind kind = PlaceKind::Yard;
    Pose pose;
    Vec2 size;  ///< Along the pose's x and z.
    const Way* way = nullptr;
    float distance = 0;               ///< Of its middle, along `way`.
    std::vector<Driveway> driveways;  ///< In the order passed.
    std::vector<Polyline> aisles;     ///< A car park's, from the road side to the back, in the order passed.
    std::vector<Bay> bays;            ///< Aisle by aisle: its left row from the road side back, then its right row.

    bool IsSite() const { return kind < PlaceKind::BusStop; }
    Vec3 ToWorld(Vec3 local) const;
};

/// The part of a route that lies on one way.
struct RouteLeg {
    const Way* way = nullptr;
    int firstLane = 0, lastLane = 0;  ///< They differ where the route changes lane.
    float start = 0, end = 0;         ///< Distances along the route's path; `end` is the stop line.
    std::optional<Turn> turn;         ///< Onto the next leg.
};

struct Route {
    Polyline path;
    std::vector<RouteLeg> legs;
};

class RoadNetwork {
public:
    /// Throws `AssetError` for a description that makes no sound network.
    explicit RoadNetwork(const AssetField& description);
    RoadNetwork(const RoadNetwork&) = delete;

    /// These throw `std::invalid_argument`, naming what is unknown.
    const Junction& JunctionNamed(std::string_view name) const;
    const Way& WayBetween(std::string_view from, std::string_view to) const;
    const Way& WayNamed(std::string_view name) const;  ///< Such as "B4-C4".
    const Place& PlaceNamed(std::string_view name) const;
    const Crossing& CrossingNamed(std::string_view name) const;

    /// The legal drive through neighbouring junctions, from the edge of the first to the stop line of the last. It
    /// keeps as far right as its turns allow and out of reserved lanes. Throws `std::invalid_argument` for a wrong
    /// way, a banned turn or a U-turn.
    Route RouteThrough(const std::vector<std::string>& junctionNames) const;

    struct Location {
        const Way* way = nullptr;  ///< The one with the point on its right.
        float distance = 0;
        float offset = 0;  ///< From the middle of the road.
    };
    /// The nearest road. It looks at every road, so it isn't for every frame.
    Location Locate(Vec3 point) const;

    /// Closed walks along the middle of the pavement, one round each block.
    std::vector<Polyline> PavementLoops() const;

    std::deque<Junction> junctions;
    std::deque<Road> roads;
    std::vector<Crossing> zebras;
    std::vector<Crossing> railCrossings;
    std::vector<Place> places;
    Railway railway;
    River river;
    Rect limits;  ///< The fence round the town, in x and z. Only the hill road leaves it.
};

/// The network of assets/city/roads.json, read when first asked for.
const RoadNetwork& Roads();

Vec3 DirectionOf(Compass side);
Compass Turned(Compass heading, Turn turn);
Compass Opposite(Compass side);
/// The curve through a junction between any two of its lanes, legal or not.
Polyline TurnPath(const Lane& from, const Lane& to);
/// The way that the right-hand kerb of `way` goes on along, round the junction at its end.
const Way& NextAlongKerb(const Way& way);
/// That kerb, from the end of `way` to the start of the next.
Polyline KerbCorner(const Way& way);

}  // namespace tarnhill::City
