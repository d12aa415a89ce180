#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tarnhill {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color color = kWhite;  ///< Multiplies the material's colour.
    float glow = 0;        ///< 0 to 1: how far the vertex shines by itself at night, like a lit window.
    float gloss = 0;       ///< 0 to 1: added to the material's gloss.
};

/// Triangles whose front is the side from which their corners run clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    /// Three vertex indices for each triangle; list n is drawn with the renderer's material n.
    std::vector<std::vector<std::uint32_t>> slots;

    Bounds ComputeBounds() const;
    int TriangleCount() const;
};

class GpuMesh;
class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Geometry that any number of renderers can share. A large mesh is culled piece by piece, so merge freely.
class Mesh {
public:
    static MeshPtr Create(MeshData data = {});
    /// Like `Create`, for geometry that is only ever drawn: once it is on the graphics card, the copy in memory is let
    /// go, and reading or editing the mesh afterwards throws.
    static MeshPtr DrawOnly(MeshData data);
    /// Runs `build` only when the mesh is first seen or read. `bounds` must hold all of it. Once it is on the graphics
    /// card, the copy in memory is let go, and a later read runs `build` again, so it must give the same mesh each
    /// time; an edit keeps the copy for good.
    static MeshPtr Lazy(const Bounds& bounds, std::function<MeshData()> build);
    /// Like `Lazy`, for a world too large to keep whole: only the graphics card holds the mesh, and only while it is
    /// among those drawn most recently. `build` may run any number of times.
    static MeshPtr Streamed(const Bounds& bounds, std::function<MeshData()> build);
    /// Between frames: lets go of the streamed meshes that have gone undrawn longest, down to `vertexBudget`. Those
    /// drawn since the last call stay.
    static void TrimStreamed(std::size_t vertexBudget);
    /// A new unit square in the xy plane, facing -z: bottom left, top right, bottom right, top left.
    static MeshPtr Quad();
    /// A new unit cube of 24 vertices, each face showing the whole texture.
    static MeshPtr Cube();

    Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const MeshData& Data() const;
    /// The data, for changes made before the next frame is drawn.
    MeshData& Edit();
    const Bounds& GetBounds() const;
    /// Changes with every edit.
    std::uint32_t Version() const { return version; }
    /// Says whether the triangles of a slot may be drawn in any order, as those of an opaque material may.
    using OrderFreedom = std::function<bool(int slot)>;
    /// Whether the mesh is yet to be built, and has never been drawn.
    bool WaitsToBeBuilt() const { return build && !gpu && !ahead; }
    /// The copy on the graphics card, made on first use. Triangles of slots that `inAnyOrder` frees are grouped by the
    /// way that they face, so that a camera can skip those that turn away from it.
    GpuMesh& Gpu(const OrderFreedom& inAnyOrder = nullptr) const;
    /// Whether the triangles of each slot may be drawn in any order; the last entry stands for all later slots.
    using SlotFreedoms = std::vector<bool>;
    /// On other threads, builds and arranges those of `meshes` that are still to be built and have never been drawn,
    /// each for the slot freedoms that `Gpu` will be given, so that their first `Gpu` only has to upload them. For
    /// a pass that is about to draw them; `FinishBuildingAhead` ends it.
    static void BuildAhead(const std::vector<std::pair<const Mesh*, SlotFreedoms>>& meshes);
    /// Waits for the meshes that `BuildAhead` started and drops what no `Gpu` took, so that nothing runs on another
    /// thread once the frame is drawn.
    static void FinishBuildingAhead();

    /// A mesh being built on another thread.
    struct Ahead;

private:
    /// What `BuildAhead` started for this mesh, until `Gpu` or `Data` takes it.
    std::shared_ptr<Ahead> TakeAhead() const;

    mutable MeshData data;
    mutable std::function<MeshData()> build;
    /// The `build` of a lazy mesh that has been built and not edited since, which can make its data again.
    mutable std::function<MeshData()> rebuild;
    mutable Bounds bounds;
    mutable bool boundsAreStale = false;
    std::uint32_t version = 0;
    mutable std::unique_ptr<GpuMesh> gpu;
    mutable std::shared_ptr<Ahead> ahead;
    mutable std::uint32_t gpuVersion = 0;
    bool isStreamed = false;
    bool isDrawOnly = false;
    mutable bool isReleased = false;  ///< Whether a mesh that is only drawn has let go of its data.
    mutable std::size_t streamedVertices = 0;
    mutable std::uint32_t lastDrawn = 0;  ///< Counted in calls of `TrimStreamed`.
};

}  // namespace tarnhill
