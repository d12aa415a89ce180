#pragma once

#include "content/city/RoadNetwork.h"
#include "content/city/scenery/Land.h"
#include "content/city/scenery/Scenery.h"

/// The steps that plan the city's scenery from its roads, in the order in which they run.
namespace tarnhill::City {

struct Plan {
    const RoadNetwork& network;
    Scenery& scenery;
    Land land;
    /// Where signs and shelters stand at the roadside, for lamps and trees to keep away from.
    std::vector<Vec3> fixtures;

    bool IsNearFixture(Vec3 point, float radius) const;
    /// The middles and widths of the gaps in the right-hand pavement of `way`, in the order passed.
    std::vector<Vec2> PavementGaps(const Way& way) const;
    bool IsInGap(const Way& way, float distance, float margin) const;
};

void PlanTerrain(Plan& plan);
void PlanStreets(Plan& plan);
void PlanMarkings(Plan& plan);
void PlanSigns(Plan& plan);
void PlanRiver(Plan& plan);
void PlanRailway(Plan& plan);
void PlanSites(Plan& plan);
void PlanRoadside(Plan& plan);
void PlanDistricts(Plan& plan);

/// Those of the sites that have a file of their own.
void PlanPark(Plan& plan, const Place& park);
void PlanSchool(Plan& plan, const Place& school);
/// Adds the leaves of the opening bridge, which levels move, as roots of the scene being built.
void AddBridgeLeaves(const Place& bridge);

}  // namespace tarnhill::City
