/*
 * Makes whole sets of lighting values: one is the engine's defaults as they are, the other a copy
 * with its own sun, ambient light and sky.
 */
#include "content/lighting/LightingPresets.h"

namespace tarnhill::LightingPresets {

Lighting Day() { return {}; }

Lighting Studio() {
    // Fields not set below keep the engine's defaults.
    Lighting lighting;
    lighting.sunDirection = {0.3f, -0.85f, 0.43f};
    lighting.sunColor = {0.46f, 0.44f, 0.40f};
    lighting.skyAmbient = {0.68f, 0.70f, 0.75f};
    lighting.groundAmbient = {0.52f, 0.53f, 0.57f};
    lighting.zenithColor = Color::Hex(0x9DB4D4);
    lighting.horizonColor = Color::Hex(0xF0F4FA);
    lighting.cloudCover = 0;
    lighting.sunDisc = 0;
    lighting.fog = false;
    return lighting;
}

}  // namespace tarnhill::LightingPresets
