#pragma once

#include <vector>

#include "content/city/RoadNetwork.h"
#include "engine/core/Scenes.h"

namespace tarnhill {

/// Adds the town's everyday traffic to a level: `density` runs from 0 to 1, and no car enters a `closed` way.
void BuildCityTraffic(Scene& scene, float density, const std::vector<const City::Way*>& closed);

}  // namespace tarnhill
