#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"

namespace tarnhill {

/// A drivable player car, from the documents model.json (its looks) and tuning.json (how it drives and sounds).
/// Its origin is on the road under its middle, with z forward. Exactly one of its colliders has the tag "Car".
/// A malformed tuning throws `AssetError` here, and a malformed model when the template is instantiated.
Template CarTemplate(std::string carName, const AssetField& model, const AssetField& tuning);
/// From the documents in the assets folder "cars/<carName>".
Template CarTemplate(const std::string& carName);

/// Registers "CarsPrefab/<name>" for every car in the assets, and "CarTypeData/<type>" for every body type.
void RegisterCars();

}  // namespace tarnhill
