/*
 * Reads the places beside and on the roads, then marks out kerbside parking around them. Sites are
 * set back from the right-hand pavement and get driveways, plus bays for a car park or a ramp for
 * a roof deck; other kinds lie on the road itself. The ways must have their centre lines and lanes
 * by then, and the zebras must have been read, because `LayOutKerbBays` skips the spots that
 * `IsKeptClear` finds near zebras, bus stops and driveways.
 */
#include <algorithm>

#include "content/city/RoadNetworkReader.h"
#include "engine/core/Assets.h"

namespace tarnhill::City {
namespace {

constexpr float kDrivewayWidth = 12;
constexpr float kDrivewayTurnRadius = 8;
constexpr float kBusStopLength = 18;
constexpr Vec2 kBaySize{3.4f, 6};
constexpr float kAisleWidth = 10;
constexpr float kKerbBayLength = 8;

// Both paths meet at `inside`: the entry leaves the lane one turn radius before the driveway, and
// the exit rejoins it one radius after. `lanes.at` throws for a way that has no driving lanes.
Driveway MakeDriveway(const Way& way, float distance, float width) {
    const Vec3 along = way.centre.DirectionAt(distance);
    const Vec3 inward = RightOf(along);
    const Vec3 mouth = way.centre.PointAt(distance, way.road->halfWidth + kPavementWidth);
    const Vec3 inLane = way.centre.PointAt(distance, way.lanes.at(0).offset);
    // At least a turn radius from the lane, and at least 1 past the mouth on a wide road. With the
    // lane at 2.15 and the mouth at 7.95 the gap is 5.8, so the radius of 8 wins and the path ends
    // 2.2 inside the site.
    const Vec3 inside = inLane + inward * std::max(kDrivewayTurnRadius, Distance(mouth, inLane) + 1);
    return {&way,
            distance,
            width,
            {mouth, LookRotation(inward)},
            Polyline::Connecting(inLane - along * kDrivewayTurnRadius, along, inside, inward),
            Polyline::Connecting(inside, -inward, inLane + along * kDrivewayTurnRadius, along)};
}

/// Aisles run away from the road with a row of bays on either side, and are joined across at both ends.
void LayOutCarPark(Place& place) {
    // One aisle with its two rows takes 22. A site 50 wide gets two aisles, and one narrower than
    // 22 still gets one.
    constexpr float kModule = kAisleWidth + 2 * kBaySize.y;
    const int aisleCount = std::max(1, int(place.size.x / kModule));
    // Local -z is the road side. The bays stop an aisle's width short of it, which leaves the
    // cross aisle free; at the back that is needed only when there are several aisles to join. At
    // a depth of 60, two aisles have bays from -20 to 20, which is 11 to a row.
    const float front = -place.size.y / 2 + kAisleWidth;
    const float back = place.size.y / 2 - (aisleCount > 1 ? kAisleWidth : 1);
    const int baysInRow = int((back - front) / kBaySize.x);
    for (int aisle = 0; aisle < aisleCount; ++aisle) {
        // Local +x points back along the way, so starting at the largest x puts the aisles in the
        // order passed. Two aisles lie at 11 and -11.
        const float x = ((aisleCount - 1) / 2.f - aisle) * kModule;
        // Ends each aisle in the middle of the cross aisles, 5 from the edges of the site.
        const float reach = (place.size.y - kAisleWidth) / 2;
        place.aisles.push_back(Polyline({place.ToWorld({x, 0, -reach}), place.ToWorld({x, 0, reach})}));
        for (float side : {-1.f, 1.f}) {
            for (int bay = 0; bay < baysInRow; ++bay) {
                // Centres the row, so that the length left over is shared between its ends.
                const float z = (front + back) / 2 + (bay - (baysInRow - 1) / 2.f) * kBaySize.x;
                const Vec3 middle = place.ToWorld({x + side * (kAisleWidth + kBaySize.y) / 2, 0, z});
                place.bays.push_back(
                    {{middle, place.pose.rotation * Euler(0, 90 * side, 0)}, kBaySize, place.ToWorld({x, 0, z})});
            }
        }
    }
}

/// Level at both ends, so that nothing grounds on it.
Polyline DeckRamp(const Place& deck, float setback) {
    constexpr int kSteps = 12;
    // The driveways must have been made already; without one, `at` throws.
    const Pose& mouth = deck.driveways.at(0).mouth;
    Polyline ramp;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = float(step) / kSteps;
        // Covers the whole setback, so it starts at the driveway's mouth and ends level with the
        // front edge of the deck.
        ramp.Append(mouth.position + mouth.rotation * Vec3{0, SmoothStep(0, deck.pose.position.y, t), setback * t});
    }
    return ramp;
}

// Needs the place's kind, way and distance. The pose and driveways come before the car park and
// the ramp, which are built from them.
void LayOutSite(const AssetField& field, Place& place) {
    const Way& way = *place.way;
    place.size = field["size"].Vector2();
    const float setback = field.Float("setback", 0);
    const Vec3 middle =
        way.centre.PointAt(place.distance, way.road->halfWidth + kPavementWidth + setback + place.size.y / 2);
    place.pose = {middle + kUp * field.Float("height", 0),
                  LookRotation(RightOf(way.centre.DirectionAt(place.distance)))};
    for (const AssetField& offset : field.Items("driveways")) {
        const float width = field.Float("drivewayWidth", kDrivewayWidth);
        // Offsets count from the site's middle along the way, negative ones coming first. They
        // aren't sorted here, so the asset has to list them in the order passed.
        const float distance = place.distance + offset.Float();
        // The whole gap must fit on the way, which ends at the junctions' boxes. One 12 wide has
        // to be centred at least 6 from either end.
        if (distance < width / 2 || distance > way.Length() - width / 2) offset.Fail("it would lie in a junction");
        place.driveways.push_back(MakeDriveway(way, distance, width));
    }
    if (place.kind == PlaceKind::CarPark) LayOutCarPark(place);
    if (place.kind == PlaceKind::RoofDeck) place.aisles.push_back(DeckRamp(place, setback));
}

Place ReadPlace(const AssetField& field, RoadNetwork& network) {
    field.AllowOnly({"name", "kind", "way", "at", "size", "length", "driveways", "drivewayWidth", "setback", "height"});
    Place place;
    place.name = field["name"].String();
    // `OneOf` yields a position in this list, so the names must stay in the order of `PlaceKind`.
    place.kind = PlaceKind(field["kind"].OneOf({"carPark", "yard", "containerYard", "roofDeck", "loadingYard",
                                                "weighStation", "depot", "fireHouse", "school", "park", "busStop",
                                                "tollPlaza", "bridge", "openingBridge", "rockFall", "sharpBend"}));
    const Way& way = ReadWay(field["way"], network);
    place.way = &way;
    place.distance = ReadDistance(field["at"], way);
    if (place.IsSite()) {
        LayOutSite(field, place);
    } else if (place.kind == PlaceKind::BusStop) {
        // `LanePose` throws for a way without driving lanes, before `lanes[0]` is touched below.
        place.pose = way.LanePose(place.distance);
        place.size = {way.lanes[0].width, kBusStopLength};
    } else {
        place.pose = way.centre.PoseAt(place.distance);
        place.size = {2 * way.road->halfWidth, field["length"].Float()};
    }
    return place;
}

// Takes the middle of a bay. Zebras count for both ways of the road, bus stops and driveways only
// for the way they belong to.
bool IsKeptClear(const RoadNetwork& network, const Way& way, float distance) {
    for (const Crossing& zebra : network.zebras) {
        // Measured between middles: a bay reaches 4 and a zebra 1.5 towards each other, which
        // leaves at least 6.5 clear.
        if (zebra.road == way.road && std::abs(zebra.DistanceAlong(way) - distance) < 12) return true;
    }
    for (const Place& place : network.places) {
        if (place.way != &way) continue;
        if (place.kind == PlaceKind::BusStop && std::abs(place.distance - distance) < place.size.y) return true;
        for (const Driveway& driveway : place.driveways) {
            // The full bay length, rather than half, leaves 4 free between the driveway and the
            // nearest bay.
            if (std::abs(driveway.distance - distance) < driveway.width / 2 + kKerbBayLength) return true;
        }
    }
    return false;
}

void LayOutKerbBays(const RoadNetwork& network, Way& way) {
    constexpr float kCornerClearance = 8;
    // A way of 100 has 84 to use, hence 10 bays. Centred on the way, the first has its middle at
    // 14 and begins at 10.
    const int count = int((way.Length() - 2 * kCornerClearance) / kKerbBayLength);
    for (int bay = 0; bay < count; ++bay) {
        const float distance = way.Length() / 2 + (bay - (count - 1) / 2.f) * kKerbBayLength;
        // A bay left out leaves a gap; the others keep their spots.
        if (IsKeptClear(network, way, distance)) continue;
        way.kerbBays.push_back({way.centre.PoseAt(distance, way.parkingLane->offset),
                                {way.parkingLane->width, kKerbBayLength},
                                way.LanePose(distance).position});
    }
}

}  // namespace

void ReadPlaces(const AssetField& description, RoadNetwork& network) {
    // Every place has to be in before the first kerb bay is laid, or bays could end up across
    // driveways read later.
    for (const AssetField& field : description.Items("places")) network.places.push_back(ReadPlace(field, network));
    for (Road& road : network.roads) {
        for (Way& way : road.ways) {
            if (way.parkingLane) LayOutKerbBays(network, way);
        }
    }
}

}  // namespace tarnhill::City
