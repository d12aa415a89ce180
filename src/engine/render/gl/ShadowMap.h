#pragma once

#include <cstddef>
#include <glm/ext/vector_int2.hpp>
#include <vector>

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/View.h"

namespace tarnhill {

/// The sun's shadows near the camera. Those of static renderers are kept until the camera has moved on, so most
/// frames draw only what moves: before moving things are drawn over the kept shadows, the patches that they will
/// cover are copied aside, and the next frame copies them back.
class ShadowMap {
public:
    ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    /// Changes the framebuffer and viewport.
    void Update(const View& view);

    unsigned DepthTexture() const { return map.texture; }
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
        int height = 0;  ///< Texels; every layer is as wide as the map.
    };
    /// A rectangle of the map's texels, kept at `at` in `saved`.
    struct Patch {
        glm::ivec2 low, high, at;
    };
    using Caster = View::Seen;

    static Layer CreateLayer(int height);
    static void DeleteLayer(const Layer& layer);
    void Place(const View& view, const Bounds& allCasters);
    std::size_t Fingerprint(const View& view, const std::vector<Caster>& casters) const;
    void Draw(const View& view, const std::vector<Caster>& casters) const;

    /// Copies the kept shadows back over those that moving things left last time.
    void RestoreStill() const;
    /// Copies aside the kept shadows where `moving` is about to be drawn.
    void SaveStill(const std::vector<Caster>& moving);

    Layer map;
    /// The patches of kept shadows that moving things cover, packed in rows; it grows as they need.
    Layer saved;
    std::vector<Patch> patches;
    std::size_t stillFingerprint = 0;
    Vec3 center;
    float radius = 0;
    Mat4 worldToClip{1};
    Frustum area{};
};

}  // namespace tarnhill
