#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace tarnhill {

/// The six planes around what a camera sees, as (inward normal, offset).
struct Frustum {
    std::array<Vec4, 6> planes;

    static Frustum FromMatrix(const Mat4& viewProjection);
    /// May be true for a box just outside a corner.
    bool Intersects(const Bounds& box) const;
};

/// Looks along its object's forward axis. Screen points are pixels from the bottom left; viewport points run from
/// (0, 0) there to (1, 1). In both, z is the distance in front of the camera.
class Camera : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly };
    static constexpr const char* kMainTag = "MainCamera";

    float fieldOfView = 60;  ///< Vertical.
    float nearClip = 0.3f;
    float farClip = 600;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float depth = 0;             ///< Cameras draw in rising order of this.
    Clear clear = Clear::Sky;
    Color backgroundColor = kBlack;  ///< A transparent one leaves `targetTexture` see-through.
    LayerMask cullingMask = kAllLayers;
    Rect viewport{{0, 0}, {1, 1}};  ///< The part of the screen or texture that is drawn.
    TexturePtr targetTexture;       ///< From `Texture::RenderTarget`; null draws to the screen.
    bool shadows = true;
    bool occlusionCulling = true;
    /// Objects of a layer aren't drawn beyond its distance times the multiplier; 0 means no limit.
    std::array<float, 32> layerCullDistances{};
    float cullDistanceMultiplier = 1;
    /// These layers are also drawn mirrored in the level plane at `reflectionHeight`. A floor with an `Alpha`
    /// material lets the reflection through.
    LayerMask reflectedLayers = 0;
    float reflectionHeight = 0;

    /// The first active and enabled camera whose object has the tag `kMainTag`, or null.
    static Camera* Main();
    /// The active and enabled cameras, in drawing order.
    static std::vector<Camera*> All();

    /// Of the viewport.
    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Frustum GetFrustum() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 TargetSize() const;
};

}  // namespace tarnhill
