#pragma once

#include <span>

#include "engine/core/EnumNames.h"
#include "engine/render/RenderSettings.h"

namespace tarnhill::City {

TARNHILL_NAMED_ENUM_SPELT(TimeOfDay, EnumSpelling::FirstLetterLowered, Day, Dusk, Night);
TARNHILL_NAMED_ENUM_SPELT(Weather, EnumSpelling::FirstLetterLowered, Clear, Rain, Fog, Snow);

/// Sky, sun and haze, lit windows and street lamps, and wet or snowy ground. Falling rain and snow aren't part of it.
Lighting AtmosphereOf(TimeOfDay time, Weather weather);
/// Puts that lighting in force for as long as `object`, which belongs to a level, is active. The city's own is a
/// clear day.
void SetAtmosphere(SceneObject& object, TimeOfDay time, Weather weather = Weather::Clear);

}  // namespace tarnhill::City
