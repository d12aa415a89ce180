#pragma once

#include <vector>

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

/// Scenery components that change how a surface looks.
namespace tarnhill {

/// Scrolls its renderer's texture, in texture widths a second.
class AnimatedTextures : public Component {
public:
    float uvAnimationSpeedX = 1;
    float uvAnimationSpeedY = 1;

private:
    void OnFrame() override;
};

/// Scrolls the texture of a material that many renderers share, such as the city's water, in texture widths a second.
class DriftingTexture : public Component {
public:
    MaterialPtr material;
    Vec2 speed;

private:
    void OnFrame() override;
};

/// Plays a sprite sheet, row by row from the top left, and then loops from `mLoopStartFrame`.
class Tiled_Texture_Animation : public Component {
public:
    int _uvTieX = 1;  ///< Columns.
    int _uvTieY = 1;  ///< Rows.
    float _fps = 10;
    float mWaitBeforeStart = 0;
    int mLoopStartFrame = 3;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Renderer> _myRenderer;
    Vec2 _size;
    float mStartWait = 0;
    int mMaxFrames = 1;
    int mFrameCntr = 0;
    int mLastCntr = -1;
};

/// Makes its object's light, and a glow that goes with it, flicker.
class LightFlashing : public Component {
public:
    float time = 0.2f;  ///< Between steps, unless it is smooth.
    float min = 0.5f;
    float max = 5;
    bool useSmooth = false;
    float smoothTime = 10;
    Ref<SceneObject> mGlow;

    void OneLightChange();

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Light> mLight;
    Ref<Renderer> glowRenderer;
};

/// Steps a material through its colours, once for each touch with four fingers.
class ColorChanger : public Component {
public:
    std::vector<Color> myColors;
    MaterialPtr myMaterial;

private:
    void OnFrame() override;

    std::size_t curColor = 0;
    bool colorChanged = false;
};

/// Gives four garages matching paints, drawn at random.
class GarageColors : public Component {
public:
    Ref<SceneObject> garage1, garage2, garage3, garage4;
    std::vector<MaterialPtr> garage1Colors, garage2Colors, garage3Colors, garage4Colors;

private:
    void OnStart() override;
};

/// Puts a material on its object's projector and mesh renderer.
class MaterialHack : public Component {
public:
    MaterialPtr m;

private:
    void OnStart() override;
};

/// Sets the scene's shadow colour and baked-light strength.
class UNOShaderData : public Component {
public:
    Color UNOShaderShadowColor = kBlack;
    float UNOShaderLightmapOpacity = 1;

private:
    void OnStart() override;
};

struct Pallete {
    TexturePtr myColor;
};

class PaletteMananger : public Component {
public:
    static inline Ref<PaletteMananger> palette;
    std::vector<Ref<SceneObject>> allPalettes;

private:
    void OnCreate() override { palette = this; }
};

}  // namespace tarnhill
