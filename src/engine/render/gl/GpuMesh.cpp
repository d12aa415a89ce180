#include "engine/render/gl/GpuMesh.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <span>

#include "engine/render/gl/FrameStatistics.h"

namespace tarnhill {
namespace {

/// A piece is split while it is both larger and more detailed than this.
constexpr float kPieceSize = 20;
constexpr std::size_t kPieceTriangles = 160;
/// A face whose normal rises less than this stays dry and bare in any weather, as the surface shader has it.
constexpr float kSteepestLevel = 0.4f;

using Triangle = std::array<std::uint32_t, 3>;

struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::uint8_t color[4];
    std::uint8_t glowAndGloss[4];
};

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }

std::vector<PackedVertex> Pack(const std::vector<Vertex>& vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        packed.push_back({v.position,
                          v.normal,
                          v.uv,
                          {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                          {ToByte(v.glow), ToByte(v.gloss)}});
    }
    return packed;
}

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(PackedVertex),
                          reinterpret_cast<void*>(offset));
}

/// Orders the triangles of a mesh into compact pieces.
struct Splitter {
    const std::vector<Vertex>& vertices;
    bool keepWhole;
    std::vector<std::uint32_t> indices;
    std::vector<GpuMesh::Piece> pieces;

    void AddSlot(int slot, const std::vector<std::uint32_t>& corners) {
        std::vector<Triangle> triangles;
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Triangle triangle{corners[i], corners[i + 1], corners[i + 2]};
            if (std::ranges::max(triangle) < vertices.size()) triangles.push_back(triangle);
        }
        // Walls go apart from what can get wet, so that they can be drawn without the weather.
        const auto steep =
            keepWhole ? triangles.end()
                      : std::stable_partition(triangles.begin(), triangles.end(), [&](const Triangle& t) {
                            return std::ranges::any_of(
                                t, [&](std::uint32_t corner) { return vertices[corner].normal.y > kSteepestLevel; });
                        });
        const std::span<Triangle> all(triangles);
        const auto levelCount = static_cast<std::size_t>(steep - triangles.begin());
        if (levelCount > 0) Add(slot, all.first(levelCount), true);
        if (levelCount < all.size()) Add(slot, all.subspan(levelCount), false);
    }

    void Add(int slot, std::span<Triangle> triangles, bool holdsWeather) {
        Bounds bounds;
        for (const Triangle& triangle : triangles) {
            for (std::uint32_t corner : triangle) bounds.Include(vertices[corner].position);
        }
        const int axis = bounds.Size().x > bounds.Size().z ? 0 : 2;
        if (!keepWhole && triangles.size() > kPieceTriangles && bounds.Size()[axis] > kPieceSize) {
            // A stable split keeps triangles that share vertices next to each other.
            const float middle = bounds.Center()[axis] * 3;
            const auto upper = std::stable_partition(triangles.begin(), triangles.end(), [&](const Triangle& t) {
                return vertices[t[0]].position[axis] + vertices[t[1]].position[axis] + vertices[t[2]].position[axis] <
                       middle;
            });
            const bool lopsided =
                (upper == triangles.end()) || static_cast<std::size_t>(triangles.end() - upper) == triangles.size();
            const std::size_t lowerCount =
                lopsided ? triangles.size() / 2 : triangles.size() - static_cast<std::size_t>(triangles.end() - upper);
            Add(slot, triangles.first(lowerCount), holdsWeather);
            Add(slot, triangles.subspan(lowerCount), holdsWeather);
            return;
        }
        pieces.push_back(
            {slot, static_cast<int>(indices.size()), static_cast<int>(triangles.size() * 3), bounds, holdsWeather});
        for (const Triangle& triangle : triangles) indices.insert(indices.end(), triangle.begin(), triangle.end());
    }
};

/// A software renderer transforms on this thread and fills pixels on the others, which start only when they are
/// handed a batch. Handing them part of a frame early lets both work at once.
void FeedRasteriser(int triangles) {
    constexpr int kTrianglesPerBatch = 8000;
    static const bool isSoftware = std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
    const int total = frameStatistics->triangles;
    if (isSoftware && total / kTrianglesPerBatch != (total - triangles) / kTrianglesPerBatch) glFlush();
}

}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(PackedVertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, glowAndGloss));
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GpuMesh::Upload(const MeshData& data, bool changesOften) {
    Splitter splitter{data.vertices, changesOften};
    for (std::size_t slot = 0; slot < data.slots.size(); ++slot)
        splitter.AddSlot(static_cast<int>(slot), data.slots[slot]);
    pieces = std::move(splitter.pieces);

    const GLenum usage = changesOften ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    const std::vector<PackedVertex> vertices = Pack(data.vertices);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(splitter.indices).size_bytes(), splitter.indices.data(), usage);
}

void GpuMesh::Draw(int firstIndex, int indexCount) const {
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
    frameStatistics->triangles += indexCount / 3;
    frameStatistics->drawCalls += 1;
    FeedRasteriser(indexCount / 3);
}

}  // namespace tarnhill
