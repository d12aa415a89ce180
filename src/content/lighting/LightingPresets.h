#pragma once

#include "engine/render/RenderSettings.h"

/// Lighting for scenes outside the city, which has its own times of day and weathers.
namespace tarnhill::LightingPresets {

Lighting Day();
/// Even light with no haze, for showrooms and portraits.
Lighting Studio();

}  // namespace tarnhill::LightingPresets
