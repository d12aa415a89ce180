#pragma once

#include "engine/core/SceneObject.h"

namespace tarnhill {

/// The game's layers. Cameras cull by them, and `SetUpLayerCollisions` says which meet in the physics.
namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kEffects = 1;  ///< Markers, arrows, smoke and skid marks; meets nothing.
inline constexpr int kInterface = 5;
inline constexpr int kGradient = 7;  ///< The framework's camera backgrounds.
inline constexpr int kGround = 8;    ///< Whatever is driven or walked on: roads, pavements, grass, ramps.
inline constexpr int kBuildings = 9;
inline constexpr int kProps = 10;  ///< Street furniture, trees, signs, cones and parked cars.
inline constexpr int kPlayer = 11;
inline constexpr int kTraffic = 12;  ///< Moving vehicles and trains.
inline constexpr int kPedestrians = 13;
inline constexpr int kRuleTriggers = 14;   ///< Volumes that meet only the player's car, which keeps them cheap.
inline constexpr int kCharacter = 15;      ///< The driver on foot; doesn't meet the player's car.
inline constexpr int kCameraSensors = 16;  ///< Meets only buildings, props and the default layer.
inline constexpr int kDetails = 17;        ///< Small scenery that is culled early.
inline constexpr int kStarPoints = 18;     ///< The free drive's star points and their spawner; meets only itself.

inline constexpr LayerMask kGroundMask = MaskOf(kGround) | MaskOf(kDefault);
inline constexpr LayerMask kSceneryMask = MaskOf(kBuildings) | MaskOf(kProps);

/// Fills in the physics' layer matrix; called once a launch.
void SetUpLayerCollisions();

}  // namespace Layers

/// The tags by which objects are told apart.
namespace Tags {

inline constexpr char kCar[] = "Car";  ///< The player car's body collider, two levels below the car's root.
inline constexpr char kTrafficCar[] = "TrafficCar";
inline constexpr char kAi[] = "ai";               ///< A traffic car's body.
inline constexpr char kRivalCar[] = "Obstacles";  ///< Races the player for a parking spot.
inline constexpr char kObstacle[] = "Obstacle";   ///< Makes the camera duck.
inline constexpr char kWall[] = "wall";           ///< Stops the camera from following.
inline constexpr char kStreet[] = "Street";       ///< Any ground: touching it is no crash.
inline constexpr char kPedestrian[] = "Pedestrian";
inline constexpr char kMobilePedestrian[] = "Pedestrian_mobile";
inline constexpr char kTrains[] = "Trains";
inline constexpr char kStar[] = "Star";
inline constexpr char kTowCar[] = "Tow_car";
inline constexpr char kStop[] = "Stop";
inline constexpr char kWaypoint[] = "way";
inline constexpr char kRailCrossingTrigger1[] = "RailCrossingTrigger_1";
inline constexpr char kRailCrossingTrigger2[] = "RailCrossingTrigger_2";

}  // namespace Tags
}  // namespace tarnhill
