#pragma once

#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/level/character/CharacterTypes.h"

namespace tarnhill {

class MainParker;

enum class SpotKind {
    Checkpoint,  ///< A gate across the road, passed at any speed.
    StopPoint,   ///< A gate in which the car must come to rest.
    Forward,     ///< A bay. The marking shows the way in, but a car that faces the other way counts too.
    Parallel,    ///< The same, marked as a kerbside bay.
    Reverse,     ///< A bay that counts only with the car facing `heading`, so it has to be backed into.
    AutoPark,    ///< A bay that takes the car over once it noses in, and slides it to the middle.
};

/// Length and width of the painted bays, in metres.
inline constexpr Vec2 kCarBaySize{6, 3};
inline constexpr Vec2 kTruckBaySize{9.5f, 3.4f};
inline constexpr Vec2 kBusBaySize{13, 3.6f};

/// One stop of a level's route.
///
/// A bay counts once the car rests within its painted lines (`BayLines`). One too small for the car that is driven
/// is painted bigger.
struct SpotPlan {
    SpotKind kind = SpotKind::Checkpoint;
    Vec3 position;      ///< The middle, on the ground.
    float heading = 0;  ///< The way the car's nose points when it passes or has parked.
    /// Bays only. `ENTER` is a pick-up from the right-hand kerb; keep a checkpoint between it and the bay before.
    /// The last spot of a route should be an `EXIT`.
    ParkingType action = ParkingType::NONE;
    std::string message;  ///< What the instructor says when the spot is done: a localisation key or a plain text.
    float gateWidth = 7;
    /// The least size, for a lent vehicle or a tight bay. Unset, it is the car size, or the bus size when the player
    /// drives a bus.
    std::optional<Vec2> baySize;
    /// The bay counts as soon as the car is slow with any part over its middle, which reaches to within a car's length
    /// of the lines, so that a car anywhere inside counts. Such a `Reverse` bay has no `action`.
    bool lenient = false;
    bool raced = false;  ///< The level is lost when a rival car gets into the bay.
};

/// Builds the volumes, the glowing marking and the components of a spot, as a child of `parent`.
/// A gate's object faces along `heading`; a bay's object has its right axis there.
MainParker& BuildSpot(SceneObject& parent, const SpotPlan& plan);

}  // namespace tarnhill
