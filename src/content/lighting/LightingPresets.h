#pragma once

#include "engine/render/RenderSettings.h"

/// The game's times of day and weathers. Weather is laid over a time of day: `Rainy(Night())`.
namespace tarnhill::LightingPresets {

Lighting Day();
Lighting Dusk();
Lighting Night();
/// Even light with no haze, for showrooms and portraits.
Lighting Studio();

Lighting Rainy(Lighting base);
Lighting Foggy(Lighting base);
Lighting Snowy(Lighting base);

}  // namespace tarnhill::LightingPresets
