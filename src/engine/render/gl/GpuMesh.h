#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace tarnhill {

/// A mesh's buffers on the graphics card, with its triangles grouped by place so that they can be culled.
class GpuMesh {
public:
    /// A run of the index buffer.
    struct Piece {
        int slot = 0;
        int firstIndex = 0;
        int indexCount = 0;
        Bounds bounds;
        /// Whether any of its faces is level enough to get wet or snowy; walls and undersides aren't.
        bool holdsWeather = true;
        /// In mesh space: every face shows its back to an eye in the cone that opens from `apex` against `facing`, a
        /// unit vector, with `facingSpread` the sine of the angle between the faces' fronts and the cone's side. 1 or
        /// more when the faces turn too many ways for such a cone.
        Vec3 apex{0};
        Vec3 facing{0, 1, 0};
        float facingSpread = 1;
        /// The same for the vertices' normals, by which the faces are lit, round the same axis.
        float normalSpread = 1;

        /// Whether a camera at `eye` sees nothing but the backs of the faces, with the piece placed by `frame`, which
        /// only turns, moves and scales alike along every axis.
        bool FacesAwayFrom(Vec3 eye, const Mat4& frame) const;
        /// Whether light from far away that travels along `travel`, a unit vector, lights none of the vertices, with
        /// the piece placed by `frame`, which only turns, moves and scales alike along every axis.
        bool FacesAwayFromLight(Vec3 travel, const Mat4& frame) const;
        /// Whether a view from far away along `travel`, a unit vector, such as the sun's, sees nothing but the backs of
        /// the faces, with the piece placed by `frame`, as above.
        bool FacesAlong(Vec3 travel, const Mat4& frame) const;

    private:
        /// Whether `travel` lies within 90 degrees less the angle whose sine is `spread` of the turned axis.
        bool TurnsFrom(Vec3 travel, const Mat4& frame, float spread) const;
    };
    /// The index buffer and its pieces.
    struct Layout {
        std::vector<std::uint32_t> indices;
        std::vector<Piece> pieces;
    };

    /// Groups the triangles of each slot by place, unless the mesh changes often, and those of the slots that
    /// `inAnyOrder` frees by the way that they face too.
    static Layout Arrange(const MeshData& data, bool changesOften, const Mesh::OrderFreedom& inAnyOrder);

    GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    /// A mesh that changes often keeps its order, as one piece for each slot.
    void Upload(const MeshData& data, bool changesOften, const Mesh::OrderFreedom& inAnyOrder = nullptr);
    /// With the triangles as `Arrange` gave them, for a mesh that doesn't change often.
    void Upload(const MeshData& data, Layout layout);
    const std::vector<Piece>& Pieces() const { return pieces; }
    void Draw(int firstIndex, int indexCount) const;

private:
    void Store(const MeshData& data, Layout layout, bool changesOften);
    /// Binds the vertex array that all meshes share, holding this mesh's buffers.
    void Bind() const;

    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    bool shortIndices = false;  ///< Whether the index buffer holds 16-bit numbers rather than 32-bit ones.
    std::vector<Piece> pieces;
};

}  // namespace tarnhill
