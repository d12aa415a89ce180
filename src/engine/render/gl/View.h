#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuMesh.h"

namespace tarnhill {

/// What one camera sees in this frame.
struct View {
    /// A renderer with its bounds in world space.
    struct Seen {
        Renderer* renderer;
        Bounds bounds;
    };

    const Camera& camera;
    const Lighting& lighting;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    float reach;  ///< The depth beyond which nothing is drawn.
    Mat4 viewProjection;
    Frustum frustum;
    /// The renderers that `Includes` lets through, found once for the shadows and the picture.
    std::vector<Seen> inRange;

    explicit View(const Camera& viewer);

    /// To the nearest point of the box.
    float DistanceTo(const Bounds& box) const;
    /// Whether layers and distance limits let the camera see a renderer with these bounds, wherever it looks.
    bool Includes(const Renderer& renderer, const Bounds& box) const;
    /// The cull distance of the renderer's layer.
    float Limit(const Renderer& renderer) const;
};

/// The material of a slot, or a plain one.
const Material& MaterialOf(const Renderer& renderer, int slot);
/// The mesh on the graphics card, with its triangles grouped by the way that they face wherever the renderer's
/// materials allow it.
const GpuMesh& GpuOf(const Mesh& mesh, const Renderer& renderer);

}  // namespace tarnhill
