#pragma once

#include <optional>
#include <vector>

#include "engine/render/Skyline.h"
#include "engine/render/gl/SurfacePainter.h"

namespace tarnhill {

/// Finds, orders and draws what one camera sees.
class CameraPass {
public:
    /// `shadows` may be null.
    CameraPass(const View& seen, const ShadowMap* shadows);

    /// Into the bound framebuffer, which has this size.
    void Draw(int width, int height);

private:
    struct Surfaces {
        std::vector<Surface> opaque;
        std::vector<Surface> blended;

        void Sort();
    };

    /// A renderer seen, with what it shows.
    struct Shown {
        const Renderer* renderer;
        const Mesh* mesh;
        Mat4 frame;
        bool reflects;
    };

    bool IsVisible(const Bounds& bounds) const;
    void Collect(Renderer& renderer, const Bounds& bounds);
    void AddWaiting();
    void Add(const Shown& shown);
    void Add(Surfaces& list, const Renderer& renderer, const Mesh& mesh, const Mat4& frame);
    void Clear(int width, int height) const;
    void DrawDebugLines();

    const View& view;
    SurfacePainter painter;
    std::optional<Skyline> skyline;
    /// Surfaces point into this, so it never grows beyond what it reserved: two for each renderer in range, one for the
    /// picture and one for a reflection. A deque would allocate a block for every eight.
    std::vector<Mat4> frames;
    Surfaces direct;
    Surfaces mirrored;
    /// From the first renderer whose mesh is still to be built on, so that those meshes are built together.
    std::vector<Shown> waiting;
};

}  // namespace tarnhill
