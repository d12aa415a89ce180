#include "content/city/scenery/Scenery.h"

#include "content/city/Lettering.h"
#include "content/city/Signs.h"
#include "game/Layers.h"
#include "game/vehicle/effects/SurfaceEffects.h"

namespace tarnhill::City {
namespace {

constexpr float kSurfaceCellSize = 110;
constexpr float kRippleTile = 5;  ///< Metres of water that the ripple texture covers.
/// Ripple textures a second that the water drifts by. Along v that is downwards on a fountain's jet.
constexpr Vec2 kRippleDrift{0.015f, 0.04f};
constexpr float kStructureCellSize = 55;
/// Where each `Detail` begins, and where the last one ends.
constexpr float kDetailDistances[] = {0, 65, 175, kInfinity};

/// Soft bands of shade that repeat across the tile, for water to drift under.
Bitmap PaintRipples() {
    constexpr int kSide = 64;
    Bitmap ripples(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float u = float(x) / kSide * 2 * kPi, v = float(y) / kSide * 2 * kPi;
            const float wave = std::sin(2 * u + 0.8f * std::sin(v)) + std::sin(3 * v + 0.6f * std::sin(2 * u));
            ripples.Set(x, y, kWhite.Shaded(0.9f + 0.05f * wave));
        }
    }
    return ripples;
}

std::vector<MaterialPtr> MakeMaterials() {
    std::vector<MaterialPtr> materials(kWater + 1);
    materials[kSolid] = materials[kTerrain] = Material::Ground();
    for (int slot = kPaving; slot <= kRoadText; ++slot) materials[slot] = Material::Ground(kWhite, slot - kTerrain);
    materials[kText] = Material::Lit();
    materials[kText]->decalLayer = 1;
    materials[kText]->emission = 0.7f;
    // Road paint is reflective.
    materials[kRoadPaint]->emission = materials[kRoadText]->emission = 0.35f;
    for (int slot : {kRoadText, kText}) {
        materials[slot]->texture = Lettering::Atlas();
        materials[slot]->blend = Blend::Alpha;
    }
    materials[kShade] = Material::Transparent(kWhite);
    materials[kLightPool] = Material::Additive(kWhite, Texture::SoftDisc());
    materials[kShade]->decalLayer = materials[kLightPool]->decalLayer = kShade - kTerrain;
    materials[kHalo] = Material::Halo();
    materials[kLitWindow] = Material::Transparent(kWhite);
    for (int slot : {kLightPool, kLitWindow, kHalo}) materials[slot]->nightOnly = true;
    materials[kWater] = Material::Lit(kWhite, 0.55f);
    materials[kWater]->decalLayer = kAsphalt - kTerrain;
    materials[kWater]->texture = Texture::Lazy(64, 64, PaintRipples);
    materials[kWater]->texture->repeat = true;
    return materials;
}

/// Less of the sky reaches the foot of a wall than its top.
void DarkenWallFeet(MeshData& mesh) {
    constexpr float kFootShade = 0.8f;
    for (Vertex& vertex : mesh.vertices) {
        if (vertex.position.y < 0.2f && std::abs(vertex.normal.y) < 0.5f)
            vertex.color = vertex.color.Shaded(kFootShade);
    }
}

/// Lays the ripples out on the world, the same across cells; up a wall of water they run three times as close.
void MapWater(MeshData& mesh) {
    for (std::uint32_t index : mesh.slots.size() > kWater ? mesh.slots[kWater] : std::vector<std::uint32_t>{}) {
        const Vec3 point = mesh.vertices[index].position;
        mesh.vertices[index].uv = Vec2{point.x, point.z + 3 * point.y} / kRippleTile;
    }
}

MeshData Merge(const std::vector<Model>& models, Detail detail) {
    MeshBuilder mesh;
    for (const Model& model : models) {
        mesh.Push();
        model(mesh, detail);
        mesh.Pop();
    }
    DarkenWallFeet(mesh.Data());
    MapWater(mesh.Data());
    return mesh.Take();
}

Bounds BoundsOf(const Pose& base, Vec3 size) {
    return Bounds::FromCenter({0, size.y / 2, 0}, size).Transformed(Compose(base.position, base.rotation));
}

Model Posed(const Pose& base, Model model) {
    return [base, model = std::move(model)](MeshBuilder& mesh, Detail detail) {
        mesh.Push(base.position, base.rotation);
        model(mesh, detail);
        mesh.Pop();
    };
}

}  // namespace

const std::vector<MaterialPtr>& SceneryMaterials() {
    static const std::vector<MaterialPtr> materials = MakeMaterials();
    return materials;
}

void Scenery::AddTo(Cells& cells, float cellSize, const Bounds& bounds, Model model) {
    const Vec3 place = bounds.Center() / cellSize;
    Cell& cell = cells[{int(std::floor(place.x)), int(std::floor(place.z))}];
    cell.bounds.Include(bounds);
    cell.models.push_back(std::move(model));
}

void Scenery::AddSurface(const Bounds& bounds, Model model) {
    AddTo(surfaces, kSurfaceCellSize, bounds, std::move(model));
}

void Scenery::AddStructure(const Bounds& bounds, Model model) {
    AddTo(structures, kStructureCellSize, bounds, std::move(model));
}

void Scenery::Place(const Pose& base, Vec3 size, Model model) {
    AddStructure(BoundsOf(base, size), Posed(base, std::move(model)));
}

void Scenery::Lay(const Pose& base, Vec2 size, Model model) {
    AddSurface(BoundsOf(base, {size.x, 0.5f, size.y}), Posed(base, std::move(model)));
}

void Scenery::AddFloor(const MeshData& triangles) {
    const auto first = std::uint32_t(floor->vertices.size());
    for (const Vertex& vertex : triangles.vertices) floor->vertices.push_back(vertex.position);
    for (const auto& slot : triangles.slots) {
        for (std::uint32_t index : slot) floor->indices.push_back(first + index);
    }
}

void Scenery::AddSolid(const Pose& base, Vec3 size) { solids.push_back({base, size, Layers::kProps}); }

void Scenery::AddBuildingSolid(const Pose& base, Vec3 size) {
    solids.push_back({base, size, Layers::kBuildings});
    occluders.push_back({base.position, size, Heading(base.rotation * kForward)});
}

void Scenery::AddWallSolid(Vec3 from, Vec3 to, float thickness, float height) {
    AddSolid({(from + to) / 2.f, LookRotation(to - from)}, {thickness, height, Distance(from, to)});
}

void Scenery::AddPostSolid(Vec3 base, float radius, float height) {
    posts.push_back({{base, {}}, {2 * radius, height, 2 * radius}});
}

void Scenery::AddSign(std::vector<std::string> names, const Pose& pose) { signs.push_back({std::move(names), pose}); }

void Scenery::AddSignPlate(std::string name, const Pose& pose, float scale) {
    signs.push_back({{std::move(name)}, pose, scale});
}

void Scenery::Seal() {
    for (Cells* cells : {&surfaces, &structures}) {
        for (auto& [key, cell] : *cells) {
            const auto models = std::make_shared<std::vector<Model>>(std::move(cell.models));
            for (Detail detail : {Detail::Near, Detail::Middle, Detail::Far}) {
                cell.meshes.push_back(Mesh::Streamed(cell.bounds, [models, detail] { return Merge(*models, detail); }));
            }
        }
    }
}

void Scenery::Show(const Cells& cells, SceneObject& parent, bool castsShadows) {
    for (const auto& [key, cell] : cells) {
        SceneObject& object = parent.AddChild("Cell");
        for (std::size_t detail = 0; detail < cell.meshes.size(); ++detail) {
            auto& renderer = object.Add<MeshRenderer>(cell.meshes[detail], SceneryMaterials());
            renderer.isStatic = true;
            renderer.receiveShadows = Detail(detail) == Detail::Near;
            renderer.castShadows = castsShadows && renderer.receiveShadows;
            renderer.minDistance = kDetailDistances[detail];
            renderer.maxDistance = kDetailDistances[detail + 1];
            renderer.sortingLayerName = "Background";
        }
    }
}

void Scenery::AddColliders(SceneObject& root) const {
    SceneObject& ground = root.AddChild("Street");
    ground.tag = Tags::kStreet;
    ground.layer = Layers::kGround;
    if (hasGround) ground.Add<PlaneCollider>();
    if (!floor->indices.empty()) ground.Add<MeshCollider>(floor);

    SceneObject& obstacles = root.AddChild("Obstacles");
    for (const Solid& solid : solids) {
        const char* name = solid.layer == Layers::kBuildings ? "Building" : "Barrier";
        SceneObject& object = obstacles.AddChild(name, solid.base.position, solid.base.rotation);
        object.layer = solid.layer;
        object.Add<BoxCollider>(solid.size, kUp * solid.size.y / 2.f);
    }
    for (const Solid& post : posts) {
        SceneObject& object = obstacles.AddChild("Post", post.base.position);
        object.layer = Layers::kProps;
        object.Add<BoxCollider>(post.size, kUp * post.size.y / 2.f);
    }
}

void Scenery::Instantiate(SceneObject& root) const {
    SceneObject& ground = root.AddChild("Ground");
    ground.layer = Layers::kGround;
    Show(surfaces, ground, false);
    auto& water = ground.Add<DriftingTexture>();
    water.material = SceneryMaterials()[kWater];
    water.speed = kRippleDrift;

    SceneObject& standing = root.AddChild("Structures");
    standing.layer = Layers::kBuildings;
    standing.Add<Occluders>().boxes = occluders;
    Show(structures, standing, true);

    SceneObject& signage = root.AddChild("Signs");
    for (const Signpost& sign : signs) {
        if (sign.plateScale > 0) {
            City::AddSignPlate(signage, sign.names.front(), sign.pose, sign.plateScale);
        } else {
            City::AddSign(signage, sign.names, sign.pose);
        }
    }
    AddColliders(root);
}

}  // namespace tarnhill::City
