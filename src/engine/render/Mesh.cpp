#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/FrameJobs.h"
#include "engine/render/gl/GpuMesh.h"

namespace tarnhill {

namespace {

struct Streaming {
    std::vector<const Mesh*> resident;
    std::size_t vertices = 0;
    std::uint32_t frame = 0;
};

Streaming& Stream() {
    // Never destroyed: meshes that are statics may outlive it otherwise.
    static auto& streaming = *new Streaming;
    return streaming;
}

/// A mesh is kept for as long as it is shown: gives back what its lists grew beyond.
MeshData Compact(MeshData data) {
    data.vertices.shrink_to_fit();
    for (auto& slot : data.slots) slot.shrink_to_fit();
    return data;
}

bool IsFree(const Mesh::SlotFreedoms& freedoms, std::size_t slot) {
    return !freedoms.empty() && freedoms[std::min(slot, freedoms.size() - 1)];
}

}  // namespace

/// A mesh built on another thread.
struct Mesh::Ahead : FrameJob {
    std::function<MeshData()> build;
    bool compacts = false;
    SlotFreedoms freedoms;
    MeshData data;
    GpuMesh::Layout layout;

    void Make() override {
        data = compacts ? Compact(build()) : build();
        layout = GpuMesh::Arrange(data, false, [this](int slot) { return IsFree(freedoms, slot); });
    }

    /// Whether `Gpu` is to arrange the triangles as they were arranged here.
    bool ArrangedFor(const OrderFreedom& inAnyOrder) const {
        for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
            if ((inAnyOrder && inAnyOrder(static_cast<int>(slot))) != IsFree(freedoms, slot)) return false;
        }
        return true;
    }
};

namespace {

JobsAhead<Mesh::Ahead>& Building() {
    // Never destroyed, like `Stream`.
    static auto& building = *new JobsAhead<Mesh::Ahead>;
    return building;
}

}  // namespace

Bounds MeshData::ComputeBounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.Include(vertex.position);
    return box;
}

int MeshData::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& slot : slots) indices += slot.size();
    return static_cast<int>(indices / 3);
}

Mesh::Mesh() = default;
Mesh::~Mesh() {
    Building().Forget(this);
    if (streamedVertices == 0) return;
    std::erase(Stream().resident, this);
    Stream().vertices -= streamedVertices;
}

MeshPtr Mesh::Create(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Edit() = Compact(std::move(data));
    return mesh;
}

MeshPtr Mesh::DrawOnly(MeshData data) {
    MeshPtr mesh = Create(std::move(data));
    mesh->isDrawOnly = true;
    return mesh;
}

MeshPtr Mesh::Lazy(const Bounds& bounds, std::function<MeshData()> build) {
    auto mesh = std::make_shared<Mesh>();
    mesh->bounds = bounds;
    mesh->build = std::move(build);
    return mesh;
}

MeshPtr Mesh::Streamed(const Bounds& bounds, std::function<MeshData()> build) {
    MeshPtr mesh = Lazy(bounds, std::move(build));
    mesh->isStreamed = true;
    return mesh;
}

void Mesh::TrimStreamed(std::size_t vertexBudget) {
    Streaming& stream = Stream();
    while (stream.vertices > vertexBudget) {
        const auto oldest = std::ranges::min_element(stream.resident, {}, &Mesh::lastDrawn);
        if ((*oldest)->lastDrawn == stream.frame) break;
        (*oldest)->gpu.reset();
        stream.vertices -= std::exchange((*oldest)->streamedVertices, 0);
        stream.resident.erase(oldest);
    }
    ++stream.frame;
}

MeshPtr Mesh::Quad() {
    MeshData quad{{}, {{0, 1, 2, 1, 0, 3}}};
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 1}}) {
        quad.vertices.push_back({Vec3(corner - 0.5f, 0), -kForward, corner});
    }
    return Create(std::move(quad));
}

MeshPtr Mesh::Cube() {
    struct Face {
        Vec3 normal;
        Vec3 up;
        std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    // Components that map a picture onto each face rely on these vertex numbers.
    const Face faces[] = {{kForward, kUp, 2, 3, 0, 1},    {-kForward, kUp, 6, 7, 10, 11},
                          {-kRight, kUp, 19, 17, 16, 18}, {kRight, kUp, 23, 21, 20, 22},
                          {kUp, kForward, 4, 5, 8, 9},    {-kUp, kForward, 15, 13, 12, 14}};
    MeshData cube{std::vector<Vertex>(24), {{}}};
    for (const Face& face : faces) {
        const Vec3 right = Cross(face.normal, face.up);
        const auto place = [&](std::uint32_t index, Vec2 uv) {
            cube.vertices[index] = {face.normal * 0.5f + right * (uv.x - 0.5f) + face.up * (uv.y - 0.5f), face.normal,
                                    uv};
        };
        place(face.topLeft, {0, 1});
        place(face.topRight, {1, 1});
        place(face.bottomLeft, {0, 0});
        place(face.bottomRight, {1, 0});
        cube.slots[0].insert(cube.slots[0].end(), {face.bottomLeft, face.topLeft, face.topRight, face.bottomLeft,
                                                   face.topRight, face.bottomRight});
    }
    return Create(std::move(cube));
}

void Mesh::BuildAhead(const std::vector<std::pair<const Mesh*, SlotFreedoms>>& meshes) {
    for (const auto& [mesh, freedoms] : meshes) {
        if (!mesh->WaitsToBeBuilt()) continue;
        auto ahead = std::make_shared<Ahead>();
        ahead->build = mesh->build;
        ahead->compacts = !mesh->isStreamed;
        ahead->freedoms = freedoms;
        Building().Add(mesh, mesh->ahead, std::move(ahead));
    }
    Building().Start();
}

// A mesh in range that the camera didn't look at is built again when it is first drawn: a streamed one mustn't be
// held in memory, and a lazy one may never be needed.
void Mesh::FinishBuildingAhead() { Building().Finish(); }

std::shared_ptr<Mesh::Ahead> Mesh::TakeAhead() const {
    if (!ahead) return nullptr;
    std::shared_ptr<Ahead> taken = std::exchange(ahead, nullptr);
    // As when the mesh is built here: a lazy mesh whose building failed stays empty, and one that was built can be
    // built again once its copy in memory is let go.
    std::function<MeshData()> built = isStreamed ? nullptr : std::exchange(build, nullptr);
    taken->Wait();
    if (built) rebuild = std::move(built);
    return taken;
}

const MeshData& Mesh::Data() const {
    if (isReleased) throw std::logic_error("a mesh that is only drawn has no data to read once it is drawn");
    if (const std::shared_ptr<Ahead> built = TakeAhead(); built && !isStreamed) data = std::move(built->data);
    if (build) {
        data = Compact(build());
        if (!isStreamed) rebuild = std::move(build);
        build = nullptr;
    }
    return data;
}

MeshData& Mesh::Edit() {
    Data();
    rebuild = nullptr;
    boundsAreStale = true;
    ++version;
    return data;
}

const Bounds& Mesh::GetBounds() const {
    // Read before written: this runs for every renderer in every frame, and a store would dirty each mesh's memory.
    if (boundsAreStale) {
        bounds = data.ComputeBounds();
        boundsAreStale = false;
    }
    return bounds;
}

GpuMesh& Mesh::Gpu(const OrderFreedom& inAnyOrder) const {
    lastDrawn = Stream().frame;
    if (gpu && gpuVersion == version) return *gpu;
    const bool changesOften = gpu != nullptr;
    if (!gpu) gpu = std::make_unique<GpuMesh>();
    gpuVersion = version;
    const std::shared_ptr<Ahead> built = TakeAhead();
    const auto upload = [&](const MeshData& uploaded) {
        if (built && built->ArrangedFor(inAnyOrder)) {
            gpu->Upload(uploaded, std::move(built->layout));
        } else {
            gpu->Upload(uploaded, changesOften, inAnyOrder);
        }
    };
    if (!isStreamed || !build) {
        if (built) data = std::move(built->data);
        upload(Data());
        if (isDrawOnly) {
            GetBounds();
            data = {};
            isReleased = true;
        } else if (rebuild) {
            // Parked cars, passers-by and the like would otherwise be held twice, in memory and on the card.
            data = {};
            build = std::move(rebuild);
            rebuild = nullptr;
        }
        return *gpu;
    }
    const MeshData passing = built ? std::move(built->data) : build();
    upload(passing);
    streamedVertices = passing.vertices.size();
    Stream().vertices += streamedVertices;
    if (streamedVertices > 0) Stream().resident.push_back(this);
    return *gpu;
}

}  // namespace tarnhill
