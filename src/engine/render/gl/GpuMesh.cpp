#include "engine/render/gl/GpuMesh.h"

#include <GLES3/gl31.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <span>
#include <utility>

#include "engine/render/gl/FrameStatistics.h"
#include "engine/render/gl/GlDriver.h"

namespace tarnhill {
namespace {

/// A piece is split while it is both larger and more detailed than this.
constexpr float kPieceSize = 20;
constexpr std::size_t kPieceTriangles = 160;
/// A face whose normal rises less than this stays dry and bare in any weather, as the surface shader has it.
constexpr float kSteepestLevel = 0.4f;
/// Faces that turn one way go into pieces of their own when there are at least this many, so that a camera behind
/// them can skip the lot before their corners are transformed: the far sides of houses and cars, roofs seen from
/// the street. Drawing a piece costs about as much as a few triangles.
constexpr std::size_t kFacingTriangles = 12;
/// A front counts as turned along an axis when its component along it is larger than this, so that each of the 26
/// ways that it can turn holds fronts within about 35 degrees of one another.
constexpr float kFacingComponent = 0.38f;

using Triangle = std::array<std::uint32_t, 3>;

/// Of the side from which the corners run clockwise, which the graphics card takes for the front; zero when the
/// triangle has no area.
Vec3 FrontOf(const std::vector<Vertex>& vertices, const Triangle& t) {
    const Vec3 a = vertices[t[0]].position;
    const Vec3 normal = Cross(vertices[t[1]].position - a, vertices[t[2]].position - a);
    const float length = Length(normal);
    return length > 1e-12f ? normal / length : Vec3{0};
}

/// One of 26 ways by the signs of the larger components of the front, or 26 for a triangle without area.
int FacingClass(Vec3 front) {
    if (front == Vec3{0}) return 26;
    int kind = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const int sign = front[axis] > kFacingComponent ? 2 : front[axis] < -kFacingComponent ? 0 : 1;
        kind = kind * 3 + sign;
    }
    // The middle of the 3 × 3 × 3 grid, where no component is large, can't happen for a unit vector.
    return kind > 13 ? kind - 1 : kind;
}

struct PackedVertex {
    Vec3 position;
    /// Signed 10-bit x, y and z from the lowest bits up, a step of about 0.002, which the shaders normalise.
    std::uint32_t normal;
    Vec2 uv;
    std::uint8_t color[4];
    std::uint8_t glowAndGloss[4];
};

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }

std::uint32_t ToTenBits(Vec3 direction) {
    std::uint32_t packed = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto step = static_cast<std::int32_t>(std::lround(std::clamp(direction[axis], -1.f, 1.f) * 511));
        packed |= (static_cast<std::uint32_t>(step) & 0x3FF) << (10 * axis);
    }
    return packed;
}

std::vector<PackedVertex> Pack(const std::vector<Vertex>& vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        packed.push_back({v.position,
                          ToTenBits(v.normal),
                          v.uv,
                          {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                          {ToByte(v.glow), ToByte(v.gloss)}});
    }
    return packed;
}

/// Where each attribute lies in a `PackedVertex`, by its location.
struct Attribute {
    int count;
    GLenum type;
    std::size_t offset;
};
constexpr std::array kAttributes{Attribute{3, GL_FLOAT, offsetof(PackedVertex, position)},
                                 Attribute{4, GL_INT_2_10_10_10_REV, offsetof(PackedVertex, normal)},
                                 Attribute{2, GL_FLOAT, offsetof(PackedVertex, uv)},
                                 Attribute{4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)},
                                 Attribute{4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, glowAndGloss)}};

/// Reads the attributes from the bound array buffer.
void PointAttributes() {
    for (GLuint location = 0; location < kAttributes.size(); ++location) {
        const Attribute& a = kAttributes[location];
        glVertexAttribPointer(location, a.count, a.type, a.type != GL_FLOAT, sizeof(PackedVertex),
                              reinterpret_cast<void*>(a.offset));
    }
}

/// All meshes share one vertex array, since their vertices have one layout: a driver keeps a few kilobytes for each
/// vertex array, about 2 MB for the meshes of a level. Where the driver can bind a buffer to a layout (3.1), a mesh
/// only binds its buffers; before that it points the attributes at them again.
struct SharedVertexArray {
    GLuint name = 0;
    PFNGLBINDVERTEXBUFFERPROC bindVertexBuffer = nullptr;

    static const SharedVertexArray& Get() {
        // Never destroyed: the context may be gone by the time that statics are.
        static const auto& shared = *new SharedVertexArray;
        return shared;
    }

private:
    SharedVertexArray() {
        glGenVertexArrays(1, &name);
        glBindVertexArray(name);
        const auto format = reinterpret_cast<PFNGLVERTEXATTRIBFORMATPROC>(GlDriver::Function31("glVertexAttribFormat"));
        const auto binding =
            reinterpret_cast<PFNGLVERTEXATTRIBBINDINGPROC>(GlDriver::Function31("glVertexAttribBinding"));
        bindVertexBuffer = reinterpret_cast<PFNGLBINDVERTEXBUFFERPROC>(GlDriver::Function31("glBindVertexBuffer"));
        if (!format || !binding) bindVertexBuffer = nullptr;
        for (GLuint location = 0; location < kAttributes.size(); ++location) {
            glEnableVertexAttribArray(location);
            if (!bindVertexBuffer) continue;
            const Attribute& a = kAttributes[location];
            format(location, a.count, a.type, a.type != GL_FLOAT, static_cast<GLuint>(a.offset));
            binding(location, 0);
        }
    }
};

/// The mesh whose buffers the shared vertex array holds. Like the vertex array, this follows the driver, which outlives
/// a launch.
const GpuMesh* bound = nullptr;

/// Orders the triangles of a mesh into compact pieces.
struct Splitter {
    const std::vector<Vertex>& vertices;
    bool keepWhole;
    bool turnsFreely = false;  ///< Whether the current slot's triangles may be grouped by the way that they face.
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

    Bounds BoundsOf(std::span<const Triangle> triangles) const {
        Bounds bounds;
        for (const Triangle& triangle : triangles) {
            for (std::uint32_t corner : triangle) bounds.Include(vertices[corner].position);
        }
        return bounds;
    }

    /// Faces that turn the same way go together, each way in its order; the few that turn some other way share a
    /// piece of their own.
    void AddByFacing(int slot, std::span<Triangle> triangles, bool holdsWeather) {
        constexpr int kMixed = 26;
        std::array<std::size_t, kMixed + 1> counts{};
        std::vector<int> kinds;
        kinds.reserve(triangles.size());
        for (const Triangle& triangle : triangles)
            ++counts[kinds.emplace_back(FacingClass(FrontOf(vertices, triangle)))];
        for (int& kind : kinds) {
            if (counts[kind] < kFacingTriangles) kind = kMixed;
        }
        std::vector<std::size_t> order(triangles.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [&](std::size_t i) { return kinds[i]; });
        const std::vector<Triangle> unsorted(triangles.begin(), triangles.end());
        for (std::size_t i = 0; i < order.size(); ++i) triangles[i] = unsorted[order[i]];
        for (std::size_t first = 0; first < order.size();) {
            std::size_t end = first + 1;
            while (end < order.size() && kinds[order[end]] == kinds[order[first]]) ++end;
            AddPiece(slot, triangles.subspan(first, end - first), holdsWeather);
            first = end;
        }
    }

    /// The narrowest cone round the mean front that holds every front, with its apex behind every face.
    void SetFacing(GpuMesh::Piece& piece, std::span<const Triangle> triangles) const {
        // Fronts more than this far from the axis leave too narrow a cone to be worth testing.
        constexpr float kWidestCosine = 0.1f;
        Vec3 sum{0};
        for (const Triangle& triangle : triangles) sum += FrontOf(vertices, triangle);
        if (Length(sum) < 1e-6f) return;
        const Vec3 axis = Normalized(sum);
        const Vec3 center = piece.bounds.Center();
        float nearest = 1, behind = 0;
        for (const Triangle& triangle : triangles) {
            const Vec3 front = FrontOf(vertices, triangle);
            if (front == Vec3{0}) continue;  // Never drawn.
            const float along = Dot(front, axis);
            if (along < kWidestCosine) return;
            nearest = std::min(nearest, along);
            // How far back along the axis the apex must go to lie behind this face's plane.
            behind = std::max(behind, Dot(front, center - vertices[triangle[0]].position) / along);
        }
        piece.apex = center - axis * behind;
        piece.facing = axis;
        piece.facingSpread = std::sqrt(std::max(0.f, 1 - nearest * nearest));
        // Smoothed normals at the edge of a rounded piece may lean further than its faces.
        float nearestNormal = nearest;
        for (const Triangle& triangle : triangles) {
            for (std::uint32_t index : triangle) {
                const Vec3 normal = vertices[index].normal;
                const float length = Length(normal);
                if (length < 1e-6f) return;
                nearestNormal = std::min(nearestNormal, Dot(normal, axis) / length);
            }
        }
        if (nearestNormal >= kWidestCosine)
            piece.normalSpread = std::sqrt(std::max(0.f, 1 - nearestNormal * nearestNormal));
    }

    void Add(int slot, std::span<Triangle> triangles, bool holdsWeather) {
        const Bounds bounds = BoundsOf(triangles);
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
        if (!turnsFreely) return AddPiece(slot, triangles, holdsWeather);
        AddByFacing(slot, triangles, holdsWeather);
    }

    void AddPiece(int slot, std::span<const Triangle> triangles, bool holdsWeather) {
        const Bounds bounds = BoundsOf(triangles);
        pieces.push_back(
            {slot, static_cast<int>(indices.size()), static_cast<int>(triangles.size() * 3), bounds, holdsWeather});
        if (turnsFreely) SetFacing(pieces.back(), triangles);
        for (const Triangle& triangle : triangles) indices.insert(indices.end(), triangle.begin(), triangle.end());
    }
};

/// A software renderer transforms on this thread and fills pixels on the others, which start only when they are
/// handed a batch. Handing them part of a frame early lets both work at once. Smaller batches start them sooner but
/// cost more to hand over; of 4,000 to 32,000 triangles, 16,000 gave the shortest frames in the busiest lessons.
void FeedRasteriser(int triangles) {
    constexpr int kTrianglesPerBatch = 16000;
    const int total = frameStatistics->triangles;
    if (GlDriver::IsSoftware() && total / kTrianglesPerBatch != (total - triangles) / kTrianglesPerBatch) glFlush();
}

}  // namespace

bool GpuMesh::Piece::FacesAwayFrom(Vec3 eye, const Mat4& frame) const {
    if (facingSpread >= 1) return false;
    // Every face's plane has the apex on or behind it, and every front lies within 90 degrees less the cone's angle of
    // its axis. An eye behind the apex, within that angle of the axis, is then behind every plane.
    const Vec3 fromEye = Vec3(frame * Vec4(apex, 1)) - eye;
    const float distance = Length(fromEye);
    // A little to spare, for the rounding in the graphics card's own test of a face seen edge on.
    constexpr float kMargin = 1e-3f;
    return Dot(fromEye, Normalized(glm::mat3(frame) * facing)) > (facingSpread + kMargin) * distance + kMargin;
}

bool GpuMesh::Piece::FacesAwayFromLight(Vec3 travel, const Mat4& frame) const {
    return TurnsFrom(travel, frame, normalSpread);
}

bool GpuMesh::Piece::FacesAlong(Vec3 travel, const Mat4& frame) const { return TurnsFrom(travel, frame, facingSpread); }

/// Seen from infinitely far, every direction within `spread` of the axis turns from the eye once the axis lies within
/// 90 degrees less that angle of the way the view looks.
bool GpuMesh::Piece::TurnsFrom(Vec3 travel, const Mat4& frame, float spread) const {
    constexpr float kMargin = 1e-3f;
    return spread < 1 && Dot(travel, Normalized(glm::mat3(frame) * facing)) > spread + kMargin;
}

GpuMesh::Layout GpuMesh::Arrange(const MeshData& data, bool changesOften, const Mesh::OrderFreedom& inAnyOrder) {
    Splitter splitter{data.vertices, changesOften};
    for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
        // Triangles drawn in another order cover one another otherwise where they are blended or lie in one plane.
        splitter.turnsFreely = !changesOften && inAnyOrder && inAnyOrder(static_cast<int>(slot));
        splitter.AddSlot(static_cast<int>(slot), data.slots[slot]);
    }
    return {std::move(splitter.indices), std::move(splitter.pieces)};
}

GpuMesh::GpuMesh() {
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
}

GpuMesh::~GpuMesh() {
    // Another mesh may come to lie at the same address, with buffers of its own.
    if (bound == this) bound = nullptr;
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GpuMesh::Bind() const {
    const SharedVertexArray& shared = SharedVertexArray::Get();
    glBindVertexArray(shared.name);
    if (std::exchange(bound, this) == this) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    if (shared.bindVertexBuffer) return shared.bindVertexBuffer(0, vertexBuffer, 0, sizeof(PackedVertex));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    PointAttributes();
}

void GpuMesh::Upload(const MeshData& data, bool changesOften, const Mesh::OrderFreedom& inAnyOrder) {
    Store(data, Arrange(data, changesOften, inAnyOrder), changesOften);
}

void GpuMesh::Upload(const MeshData& data, Layout layout) { Store(data, std::move(layout), false); }

void GpuMesh::Store(const MeshData& data, Layout layout, bool changesOften) {
    pieces = std::move(layout.pieces);

    const GLenum usage = changesOften ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    const std::vector<PackedVertex> vertices = Pack(data.vertices);
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), usage);
    // Most meshes have fewer corners than 16 bits can number, and then their indices take half the memory.
    shortIndices = data.vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1};
    if (shortIndices) {
        const std::vector<std::uint16_t> narrow(layout.indices.begin(), layout.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(narrow).size_bytes(), narrow.data(), usage);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(layout.indices).size_bytes(), layout.indices.data(), usage);
    }
}

void GpuMesh::Draw(int firstIndex, int indexCount) const {
    Bind();
    const std::size_t indexSize = shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, indexCount, shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * indexSize));
    frameStatistics->triangles += indexCount / 3;
    frameStatistics->drawCalls += 1;
    FeedRasteriser(indexCount / 3);
}

}  // namespace tarnhill
