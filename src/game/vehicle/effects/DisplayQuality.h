#pragma once

#include "engine/core/Component.h"

/// Components that give weaker devices a lighter picture.
namespace tarnhill {

/// Lowers the resolution of the 3D picture to a share of the screen's, by quality tier.
class ScreenResManager : public Component {
public:
    float lowResPercent = 0.6f;
    float midResPercent = 0.7f;
    float defaultResPercent = 0.75f;
    int maxpixelWidth = 960;

    void ChangeResolution();
    /// The height follows from the screen's shape.
    Routine UpdateResolution(float resPercent);
    /// The whole screen's resolution, as far as `maxpixelWidth`.
    void RevertResolution() { StartRoutine(UpdateResolution(1)); }

private:
    void OnStart() override { ChangeResolution(); }
};

/// Shortens the per-layer culling distances of the camera on its object.
class SetPerLayerCullingMultiplier : public Component {
    void OnStart() override;
};

/// Switches the scene's distance haze off below a quality tier.
class ToggleFog : public Component {
public:
    int minQualityForFog = 1;

    /// Switches the fog as the toggle on this object shows, if there is one.
    void ToggleFogSettings();

private:
    void OnStart() override;
};

/// Keeps its object only above a quality tier.
class QualityModder : public Component {
public:
    int EnableForQuality = 0;

private:
    void OnEnable() override;
};

}  // namespace tarnhill
