#pragma once

#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace tarnhill {

/// Sky, sun, haze and weather of a scene. The defaults are a fine day.
struct Lighting {
    Vec3 sunDirection{0.45f, -0.72f, 0.53f};  ///< The way the light travels; at night it is the moon's.
    Color sunColor{0.56f, 0.49f, 0.36f};
    Color skyAmbient{0.60f, 0.66f, 0.78f};     ///< Light on faces that look up.
    Color groundAmbient{0.52f, 0.50f, 0.50f};  ///< Light on faces that look down.
    float shadowStrength = 1;                  ///< 0 saves drawing the shadows.

    Color zenithColor = Color::Hex(0x3C8CE6);
    Color horizonColor = Color::Hex(0xCFE6F7);  ///< Also the colour of the haze.
    Color cloudColor = kWhite;
    float cloudCover = 0.4f;  ///< 0 to 1.
    float sunDisc = 1;        ///< 0 to 1: how clearly the sun or moon shows.
    float stars = 0;          ///< 0 to 1.

    bool fog = true;
    float fogStart = 60;
    float fogEnd = 420;  ///< Nothing is drawn beyond this while `fog` is on.

    float night = 0;    ///< 0 to 1: brings up vertex glow and night-only materials.
    float wetness = 0;  ///< 0 to 1, on weathered materials.
    float snow = 0;     ///< 0 to 1, on weathered materials.
};

/// Gives its scene a `Lighting`. The one enabled last holds.
class SceneLighting : public Component {
public:
    Lighting lighting;

    SceneLighting() = default;
    explicit SceneLighting(const Lighting& initial) : lighting(initial) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Picture settings that outlast scene loads.
struct RenderSettings {
    /// The quality levels from which shadows are drawn and edges are smoothed.
    static constexpr int kShadowQuality = 7;
    static constexpr int kSmoothEdgeQuality = 8;

    /// The size of the 3D picture, which is stretched over the screen; 0 means the screen's. Only the width binds:
    /// the picture keeps the shape of the screen. The interface is always drawn at full size.
    int resolutionWidth = 0;
    int qualityLevel = kSmoothEdgeQuality;
    float shadowDistance = 55;
    float flareFadeSpeed = 3;  ///< Full brightnesses a second.
    /// Values for the shader uniforms of these names.
    std::map<std::string, Color> globalColors{{"_UNOShaderShadowColor", kBlack}};
    std::map<std::string, float> globalFloats{{"_UNOShaderLightmapOpacity", 1.f}};

    /// Whether cameras draw into multisampled pictures.
    bool SmoothsEdges() const { return qualityLevel >= kSmoothEdgeQuality; }

    static RenderSettings& Get();
    /// That of the `SceneLighting` in force, else the launch's own.
    static Lighting& CurrentLighting();
};

}  // namespace tarnhill
