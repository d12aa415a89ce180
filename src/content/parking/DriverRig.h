#pragma once

#include "engine/core/Template.h"

namespace tarnhill {

/// The rig that walks the player's avatar, and any passengers, into and out of the car.
Template DriverRig(bool withPassengers);

}  // namespace tarnhill
