#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/View.h"

namespace tarnhill {

/// The sun's shadows near the camera. Those of static renderers are kept until the camera has moved on, so most
/// frames draw only what moves.
class ShadowMap {
public:
    ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    /// Changes the framebuffer and viewport.
    void Update(const View& view);

    unsigned DepthTexture() const { return combined.texture; }
    /// To texture coordinates and depth, each from 0 to 1.
    Mat4 WorldToTexture() const;
    /// In metres.
    float TexelSize() const;
    /// Whether something in this box can show a shadow.
    bool Covers(const Bounds& box) const { return area.Intersects(box); }

private:
    struct Layer {
        unsigned texture = 0;
        unsigned framebuffer = 0;
    };
    using Caster = View::Seen;

    static Layer CreateLayer();
    void Place(const View& view, const Bounds& allCasters);
    std::size_t Fingerprint(const View& view, const std::vector<Caster>& casters) const;
    void Draw(const View& view, const std::vector<Caster>& casters) const;

    /// Copies the kept shadows over those that moving things left last time.
    void RestoreStill() const;

    Layer still;
    Layer combined;
    std::size_t stillFingerprint = 0;
    std::vector<Bounds> overdrawn;  ///< Where `combined` differs from `still`, in texture coordinates.
    Vec3 center;
    float radius = 0;
    Mat4 worldToClip{1};
    Frustum area{};
};

}  // namespace tarnhill
