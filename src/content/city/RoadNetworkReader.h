#pragma once

#include "content/city/RoadNetwork.h"

namespace tarnhill::City {

/// Fills an empty network from the description that docs/city.md explains.
void ReadRoadNetwork(const AssetField& description, RoadNetwork& network);
/// The last step of that: the places, with their driveways and bays, and the bays along the kerbs.
void ReadPlaces(const AssetField& description, RoadNetwork& network);

/// The way that a field such as "B4-C4" names.
Way& ReadWay(const AssetField& name, RoadNetwork& network);
/// The distance along `way` that lies nearest to a field's [x, z].
float ReadDistance(const AssetField& point, const Way& way);

}  // namespace tarnhill::City
