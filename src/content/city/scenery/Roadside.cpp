/*
 * Plans street lamps along the ways, and trees, planters, hydrants, bins and benches where there
 * are pavements. Spots come from a way's length, are tested by HasRoom and go to the scenery.
 * HasRoom asks about the plan's fixtures but nothing here adds to them, so signs must be planned
 * first if lamps and trees are to keep clear of them.
 */
#include "content/city/scenery/Planning.h"
#include "content/city/scenery/Props.h"

namespace tarnhill::City {
namespace {

constexpr float kLampSpacing = 38;

bool IsOnCrossing(const RoadNetwork& network, const Way& way, float distance) {
    for (const auto* crossings : {&network.zebras, &network.railCrossings}) {
        for (const Crossing& crossing : *crossings) {
            if (crossing.road == way.road && std::abs(crossing.DistanceAlong(way) - distance) < 5) return true;
        }
    }
    return false;
}

// Searches from 6 above the point, so that a raised road can be found over the street. For a point
// at height 0, a way whose centre runs at 7 counts and one at 2 does not.
bool IsUnderViaduct(const RoadNetwork& network, Vec3 point) {
    const RoadNetwork::Location above = network.Locate(point + kUp * 6.f);
    return above.way->centre.PointAt(above.distance).y > point.y + 3 && above.offset < above.way->road->halfWidth + 4;
}

bool HasRoom(const Plan& plan, const Way& way, float distance, float clearance) {
    const Vec3 point = way.RoadsidePose(distance).position;
    return !plan.IsInGap(way, distance, 2) && !IsOnCrossing(plan.network, way, distance) &&
           !plan.IsNearFixture(point, clearance) && !IsUnderViaduct(plan.network, point);
}

/// The lamps of a road's two sides alternate.
void LineWithLamps(Plan& plan, const Way& way) {
    const int count = std::max(1, RoundToInt(way.Length() / kLampSpacing));
    for (int i = 0; i < count; ++i) {
        // A way of 380 gets 10 lamps, at 9.5, 47.5 and so on. The opposite way measures from its
        // own start, so its lamps fall at 28.5, 66.5 and so on along this one, midway between.
        float distance = way.Length() * (i + 0.25f) / count;
        if (!HasRoom(plan, way, distance, 3)) distance += 4;
        const Pose pose = way.RoadsidePose(distance, way.road->hasPavements ? 0.8f : 1.3f);
        const bool isInTown = plan.network.limits.Contains({pose.position.x, pose.position.z});
        const float slope =
            (way.RoadsidePose(distance + 1, 0).position.y - way.RoadsidePose(distance - 1, 0).position.y) / 2;
        // A shifted spot is tested again, and the lamp is dropped if that fails too. Outside the
        // town limits the odd ones are left out, which doubles the spacing.
        if (HasRoom(plan, way, distance, 3) && (isInTown || i % 2 == 0)) AddStreetLamp(plan.scenery, pose, slope);
    }
}

/// Things stand near the kerb, where nobody walks. Trees keep well back from signs, so as not to hide them.
void Furnish(Plan& plan, const Way& way, RandomStream& random) {
    const int count = RoundToInt(way.Length() / kLampSpacing);
    for (int i = 0; i < count; ++i) {
        const float distance = way.Length() * (i + 0.62f) / count;
        const Pose pose = way.RoadsidePose(distance, 0.95f);
        const District district = DistrictAt(pose.position);
        if (!HasRoom(plan, way, distance, 4) || district == District::Countryside) continue;
        // The circle's centre lies 11 further on, so the kerb has to be clear for 22 ahead.
        const bool hidesNothing = !plan.IsNearFixture(way.RoadsidePose(distance + 11).position, 11);
        if (district == District::Centre && hidesNothing) {
            AddTree(plan.scenery, pose.position, TreeKind::Tall, random);
        } else if (district == District::Centre && random.Chance(0.7f)) {
            // Hues run across the end of the colour circle: 1.1 wraps to 0.1.
            AddPlanter(plan.scenery, Within(pose, {}, 90),
                       Color::FromHsv(Repeat(random.Range(0.85f, 1.15f), 1), 0.6f, 0.97f));
        } else if (random.Chance(0.3f)) {
            AddHydrant(plan.scenery, pose.position);
        } else if (random.Chance(0.3f)) {
            AddBin(plan.scenery, pose.position);
        }
        if (district != District::Centre) continue;
        const Pose back = Within(way.RoadsidePose(distance + 5, kPavementWidth + 0.6f), -kUp * kKerbHeight, 90);
        if (random.Chance(0.6f) && !plan.IsInGap(way, distance + 5, 40)) AddBench(plan.scenery, back);
    }
}

}  // namespace

void PlanRoadside(Plan& plan) {
    // The seed is fixed and one stream serves all ways, so adding or removing a draw changes
    // everything planned after it.
    RandomStream random(17);
    for (const Road& road : plan.network.roads) {
        for (const Way& way : road.ways) {
            if (way.IsOpen() || road.hasPavements) LineWithLamps(plan, way);
            if (road.hasPavements) Furnish(plan, way, random);
        }
    }
    for (const Junction& junction : plan.network.junctions) {
        for (Compass side : {Compass::North, Compass::South}) {
            const Way* entry = junction.Entry(side);
            if (!entry || junction.isInterchange) continue;
            const Polyline corner = KerbCorner(*entry);
            AddStreetLamp(plan.scenery, corner.PoseAt(corner.Length() / 2, kPavementWidth - 0.2f));
        }
    }
}

}  // namespace tarnhill::City
