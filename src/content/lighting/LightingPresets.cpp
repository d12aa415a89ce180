#include "content/lighting/LightingPresets.h"

namespace tarnhill::LightingPresets {
namespace {

float Brightness(Color color) { return 0.3f * color.r + 0.55f * color.g + 0.15f * color.b; }

/// `tint` at the brightness of `color`, so that the same weather suits day and night.
Color Washed(Color color, Color tint) { return tint.Shaded(Brightness(color)); }

/// Closes the clouds: most of the sun's light comes from the whole sky instead.
Lighting Overcast(Lighting lighting, Color tint, float sunShare) {
    const float scattered = Brightness(lighting.sunColor) * (1 - sunShare) * 0.4f;
    lighting.skyAmbient = tint.Shaded(Brightness(lighting.skyAmbient) + scattered);
    lighting.groundAmbient = Washed(lighting.groundAmbient, tint);
    lighting.sunColor = Washed(lighting.sunColor, kWhite).Shaded(sunShare);
    lighting.horizonColor = Washed(lighting.horizonColor, tint);
    lighting.zenithColor = lighting.horizonColor.Shaded(0.78f);
    lighting.cloudColor = lighting.horizonColor.Shaded(0.92f);
    lighting.cloudCover = 0.85f;
    lighting.sunDisc = 0;
    lighting.stars = 0;
    return lighting;
}

}  // namespace

Lighting Day() { return {}; }

Lighting Dusk() {
    Lighting lighting;
    lighting.sunDirection = {0.78f, -0.33f, 0.53f};
    lighting.sunColor = {0.78f, 0.47f, 0.22f};
    lighting.skyAmbient = {0.50f, 0.49f, 0.64f};
    lighting.groundAmbient = {0.42f, 0.35f, 0.40f};
    lighting.zenithColor = Color::Hex(0x4A5AA8);
    lighting.horizonColor = Color::Hex(0xF9BE92);
    lighting.cloudColor = Color::Hex(0xFFD2BC);
    lighting.night = 0.45f;
    return lighting;
}

Lighting Night() {
    Lighting lighting;
    lighting.sunDirection = {-0.4f, -0.62f, -0.67f};
    lighting.sunColor = {0.10f, 0.13f, 0.20f};
    lighting.skyAmbient = {0.25f, 0.29f, 0.45f};
    lighting.groundAmbient = {0.19f, 0.19f, 0.28f};
    lighting.shadowStrength = 0;
    lighting.zenithColor = Color::Hex(0x070C24);
    lighting.horizonColor = Color::Hex(0x22305A);
    lighting.cloudColor = Color::Hex(0x2C3860);
    lighting.cloudCover = 0.25f;
    lighting.stars = 1;
    lighting.fogStart = 40;
    lighting.fogEnd = 320;
    lighting.night = 1;
    return lighting;
}

Lighting Studio() {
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

Lighting Rainy(Lighting base) {
    Lighting lighting = Overcast(base, {0.76f, 0.82f, 0.90f}, 0.3f);
    lighting.shadowStrength = 0;
    lighting.fogStart = 15;
    lighting.fogEnd = 230;
    lighting.wetness = 1;
    lighting.night = std::max(lighting.night, 0.3f);
    return lighting;
}

Lighting Foggy(Lighting base) {
    Lighting lighting = Overcast(base, {0.92f, 0.94f, 0.96f}, 0.25f);
    lighting.zenithColor = lighting.horizonColor;
    lighting.cloudCover = 0;
    lighting.shadowStrength = 0;
    lighting.fogStart = 3;
    lighting.fogEnd = 85;
    lighting.night = std::max(lighting.night, 0.3f);
    return lighting;
}

Lighting Snowy(Lighting base) {
    Lighting lighting = Overcast(base, {0.95f, 0.99f, 1.06f}, 0.5f);
    lighting.fogStart = 20;
    lighting.fogEnd = 240;
    lighting.snow = 1;
    return lighting;
}

}  // namespace tarnhill::LightingPresets
