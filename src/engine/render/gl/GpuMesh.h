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
    };

    GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    /// A mesh that changes often keeps its order, as one piece for each slot.
    void Upload(const MeshData& data, bool changesOften);
    const std::vector<Piece>& Pieces() const { return pieces; }
    void Draw(int firstIndex, int indexCount) const;

private:
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::vector<Piece> pieces;
};

}  // namespace tarnhill
