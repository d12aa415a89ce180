#pragma once

#include <string>

#include "content/city/scenery/Scenery.h"

/// The buildings of which there is only one. A pose is the middle of the building, facing away from its front.
namespace tarnhill::City {

/// A long building with a name over its entrance.
struct PublicBuilding {
    std::string name;
    Vec2 size;
    int floors = 2;
    Color wall, accent;
    bool isModern = false;  ///< A flat roof and a glass front, in place of tiles, a gable and a clock.
};

void AddPublicBuilding(Scenery& scenery, const Pose& base, const PublicBuilding& building);
void AddFireHouse(Scenery& scenery, const Pose& base, Vec2 size);
void AddClockTower(Scenery& scenery, Vec3 base);
/// A cabin with windows all round, for a toll or a gate.
void AddBooth(Scenery& scenery, const Pose& base, Vec2 size, Color accent);
/// A crane that straddles `span` metres along x.
void AddGantryCrane(Scenery& scenery, const Pose& base, float span);
void AddFerrisWheel(Scenery& scenery, const Pose& base);
void AddFountain(Scenery& scenery, Vec3 base);

}  // namespace tarnhill::City
