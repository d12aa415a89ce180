#pragma once

#include <vector>

#include "content/city/RoadNetwork.h"
#include "engine/core/Scenes.h"

namespace tarnhill {

class SimpleTrafficCar;

/// Adds the town's everyday traffic to a level: `density` runs from 0 to 1, and no car enters a `closed` way.
void BuildCityTraffic(Scene& scene, float density, const std::vector<const City::Way*>& closed);

/// A car that drives as that traffic does, of a model named as for `SimpleCar::Get`. It is off the road at first.
SimpleTrafficCar& AddTrafficCar(SceneObject& parent, const std::string& name);

/// In a running level with traffic: puts the car on the lane nearest to `place`, where it stands until it is enabled.
void StandInTraffic(SimpleTrafficCar& car, Vec3 place);

/// Lets a standing car go, to be taken away and brought back like any other.
void ReleaseIntoTraffic(SimpleTrafficCar& car);

}  // namespace tarnhill
