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

/// Whether `frame` only turns, moves and scales alike along every axis, keeping angles and handedness.
bool KeepsAngles(const Mat4& frame);
/// The material of a slot, or a plain one.
const Material& MaterialOf(const Renderer& renderer, int slot);
/// A mesh that a pass is about to draw or cast a shadow with for the first time, and the renderer that shows it.
struct FirstSight {
    const Mesh* mesh;
    const Renderer* renderer;
    bool isSeen;  ///< Whether the camera sees it, so that the renderer's pictures are wanted too.
};
/// Starts building the meshes of `wanted`, and painting the pictures of those seen, on other threads, each as its
/// first `GpuOf` and `Texture::GlName` would, so that those only have to upload them. It costs nothing when nothing
/// is wanted; the passes find what is still to be built as they look at the renderers anyway. `FinishAhead` ends it.
void PrepareAhead(const std::vector<FirstSight>& wanted);
/// Waits for what `PrepareAhead` started and drops what wasn't taken, so that nothing runs once the frame is drawn.
void FinishAhead();
/// The mesh on the graphics card, with its triangles grouped by the way that they face wherever the renderer's
/// materials allow it.
const GpuMesh& GpuOf(const Mesh& mesh, const Renderer& renderer);

}  // namespace tarnhill
