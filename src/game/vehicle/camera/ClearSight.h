#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace tarnhill {

class Renderer;

/// On the camera: fades whatever stands between it and a car that asks for that. It finds colliders, and fades the
/// renderer on the same object.
class ClearSight : public Component {
public:
    float DistanceToPlayer = 5;  ///< The length of the sight test.
    float sightArea = 5;         ///< Its radius.
    MaterialPtr TransparentMaterial;
    float FadeInTimeout = 0.6f;
    float FadeOutTimeout = 0.2f;
    float TargetTransparency = 0.3f;  ///< The opacity when faded.
    LayerMask _layermask = 0;
    float XrayActivateDelay = 3;  ///< Seconds from entering an outside view.

    void XrayOn() { isXRayOn = true; }

private:
    void OnFrame() override;
    void FollowView();
    void Fade(SceneObject& object) const;

    bool isXRayOn = false;
    bool isNormalCamMode = false;
};

/// Fades its object for as long as `BeTransparent` is called in every frame. Then it fades it back in, restores its
/// materials and removes itself.
class AutoTransparent : public Component {
public:
    MaterialPtr TransparentMaterial;
    float FadeInTimeout = 0.6f;
    float FadeOutTimeout = 0.2f;
    float TargetTransparency = 0.3f;

    void BeTransparent();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<Renderer> faded;
    std::vector<MaterialPtr> oldMaterials;
    float m_Transparency = 1;  ///< The opacity.
    bool shouldBeTransparent = true;
};

}  // namespace tarnhill
