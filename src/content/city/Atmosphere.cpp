/*
 * Puts together the lighting for an hour and a weather. The hour supplies a complete `Lighting`,
 * and the weather then changes it in place, so a new hour works with the existing weathers. Dusk
 * and night start as copies of the day, which means that a change to `Day` also reaches them in
 * the fields they don't set.
 */
#include "content/city/Atmosphere.h"

namespace tarnhill::City {
namespace {

Lighting Day() {
    Lighting day;
    day.sunColor = {0.47f, 0.41f, 0.29f};
    day.skyAmbient = {0.70f, 0.74f, 0.84f};
    day.groundAmbient = {0.78f, 0.72f, 0.68f};
    day.fogStart = 100;
    day.fogEnd = 600;
    return day;
}

Lighting Dusk() {
    Lighting dusk = Day();
    dusk.sunDirection = Normalized(Vec3{0.85f, -0.34f, 0.40f});
    dusk.sunColor = {0.78f, 0.47f, 0.22f};
    dusk.skyAmbient = {0.58f, 0.53f, 0.66f};
    dusk.groundAmbient = {0.54f, 0.44f, 0.48f};
    dusk.zenithColor = Color::Hex(0x4A56A6);
    dusk.horizonColor = Color::Hex(0xF4B48C);
    dusk.cloudColor = Color::Hex(0xFFC2A8);
    dusk.night = 0.5f;
    return dusk;
}

Lighting Night() {
    Lighting night = Day();
    night.sunDirection = Normalized(Vec3{-0.4f, -0.62f, -0.6f});
    night.sunColor = {0.10f, 0.13f, 0.20f};
    night.skyAmbient = {0.29f, 0.33f, 0.48f};
    night.groundAmbient = {0.30f, 0.27f, 0.34f};
    // Moonlight this weak casts no shadows.
    night.shadowStrength = 0;
    night.zenithColor = Color::Hex(0x060B22);
    night.horizonColor = Color::Hex(0x1D2A52);
    night.cloudColor = Color::Hex(0x2B3760);
    night.cloudCover = 0.25f;
    night.stars = 1;
    night.night = 1;
    night.fogStart = 60;
    night.fogEnd = 420;
    return night;
}

/// Hides the sky behind cloud of a daytime colour, dimmed to suit the hour.
void Overcast(Lighting& lighting, Color cloud, float fogStart, float fogEnd) {
    // Has to read the hour's horizon before the next line overwrites it. At dusk the weight is 0.5
    // * 0.92 = 0.46; at night it is 0.92, so the cloud keeps only a trace of its daytime colour.
    const Color tint = Lerp(cloud, lighting.horizonColor.Shaded(0.95f), lighting.night * 0.92f);
    lighting.horizonColor = tint;
    // Nearly the colour of the haze, or hills would show as pale shapes where they come into range.
    lighting.zenithColor = tint.Shaded(0.94f);
    lighting.cloudColor = tint;
    lighting.cloudCover = 0;
    // The light from the sky goes up a little while the sun drops to less than a third, which
    // flattens the scene.
    lighting.skyAmbient = lighting.skyAmbient.Shaded(1.12f);
    lighting.sunColor = lighting.sunColor.Shaded(0.3f);
    lighting.shadowStrength = lighting.sunDisc = lighting.stars = 0;
    // Replaces the hour's own distances, so rain reaches from 25 to 280 by day and by night.
    lighting.fogStart = fogStart;
    lighting.fogEnd = fogEnd;
}

}  // namespace

Lighting AtmosphereOf(TimeOfDay time, Weather weather) {
    Lighting lighting = time == TimeOfDay::Night ? Night() : time == TimeOfDay::Dusk ? Dusk() : Day();
    switch (weather) {
        case Weather::Clear:
            break;
        case Weather::Rain:
            Overcast(lighting, Color::Hex(0x9CA9B8), 25, 280);
            // Must follow `Overcast`, which sets the cover to 0. Snow leaves it there.
            lighting.cloudCover = 0.7f;
            lighting.wetness = 1;
            break;
        case Weather::Fog:
            Overcast(lighting, Color::Hex(0xCDD4DA), 6, 95);
            // `Overcast` makes the zenith slightly darker than the horizon; in fog the two are the
            // same.
            lighting.zenithColor = lighting.horizonColor;
            lighting.wetness = 0.3f;
            break;
        case Weather::Snow:
            Overcast(lighting, Color::Hex(0xDCE4EE), 25, 260);
            lighting.snow = 1;
            break;
    }
    return lighting;
}

void SetAtmosphere(SceneObject& object, TimeOfDay time, Weather weather) {
    object.Add<SceneLighting>(AtmosphereOf(time, weather));
}

}  // namespace tarnhill::City
