#pragma once

#include <string>

#include "content/city/scenery/Scenery.h"
#include "engine/core/Random.h"

/// The ordinary buildings. Each fills a lot of the given width and depth, whose pose is its middle, facing away from
/// the street.
namespace tarnhill::City {

/// A town house with a shop on its ground floor.
void AddShop(Scenery& scenery, const Pose& lot, Vec2 size, const std::string& name, int floors, RandomStream& random);
/// A house in its garden.
void AddHouse(Scenery& scenery, const Pose& lot, Vec2 size, RandomStream& random);
void AddFlats(Scenery& scenery, const Pose& lot, Vec2 size, RandomStream& random);
void AddWarehouse(Scenery& scenery, const Pose& lot, Vec2 size, const std::string& firm, RandomStream& random);
/// Storage tanks and a chimney.
void AddWorks(Scenery& scenery, const Pose& lot, Vec2 size, RandomStream& random);
void AddTower(Scenery& scenery, const Pose& lot, Vec2 size, int floors, Color wall, Color glass);

}  // namespace tarnhill::City
