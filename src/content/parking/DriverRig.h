#pragma once

#include "engine/core/Template.h"

namespace tarnhill {

/// Registers each avatar as "Ingame/" + its name, with the animator that the rig expects.
void RegisterDriverFigures();

/// The rig that walks the player's avatar, and any passengers, into and out of the car.
Template DriverRig(bool withPassengers);

}  // namespace tarnhill
