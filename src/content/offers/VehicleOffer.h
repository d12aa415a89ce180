#pragma once

#include "content/theme/Theme.h"

namespace tarnhill {

/// For the level map: a button that offers the cheapest car still to be bought, for good or for the next lesson.
/// Adds nothing when there is no such car.
void AddVehicleOffer(SceneObject& canvas, const Theme::Place& buttonPlace);

}  // namespace tarnhill
