/*
 * Collects the city's models into square cells, with the collision boxes, occluders and signs that
 * go with them, and turns them into scene objects. Planning code adds first, then Seal finds the
 * buildings that touch and gives each cell one streamed mesh per Detail, and Instantiate builds
 * objects from those meshes. Seal moves the models out of their cells, so whatever is added later
 * is not drawn. A building's model shares its list of enclosures with FindEnclosures, which has to
 * fill it before the mesh is built.
 */
#include "content/city/scenery/Scenery.h"

#include <numeric>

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
            // Both angles make a full turn across the tile and are used only in whole multiples,
            // so the pattern meets itself at the edges when the texture repeats.
            const float u = float(x) / kSide * 2 * kPi, v = float(y) / kSide * 2 * kPi;
            const float wave = std::sin(2 * u + 0.8f * std::sin(v)) + std::sin(3 * v + 0.6f * std::sin(2 * u));
            // The wave runs between -2 and 2, which gives shades from 0.8 to 1.
            ripples.Set(x, y, kWhite.Shaded(0.9f + 0.05f * wave));
        }
    }
    return ripples;
}

std::vector<MaterialPtr> MakeMaterials() {
    // Slots index this list directly, so kWater has to stay the last of them, and a new slot needs
    // a material here.
    std::vector<MaterialPtr> materials(kWater + 1);
    // These two slots share one material, so a change to either shows in both.
    materials[kSolid] = materials[kTerrain] = Material::Ground();
    // The layers follow the order of the slots: paving gets 1 and road text 5, and shade and light
    // pools get 6 below.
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
        // Floors and roofs are passed over because their normals point up or down. Heights are
        // those of the world, so the foot of a wall that stands on raised ground keeps its colour.
        if (vertex.position.y < 0.2f && std::abs(vertex.normal.y) < 0.5f)
            vertex.color = vertex.color.Shaded(kFootShade);
    }
}

/// Lays the ripples out on the world, the same across cells; up a wall of water they run three times as close.
void MapWater(MeshData& mesh) {
    // The slots may end before kWater if no model drew water, and an empty list then stands in.
    for (std::uint32_t index : mesh.slots.size() > kWater ? mesh.slots[kWater] : std::vector<std::uint32_t>{}) {
        const Vec3 point = mesh.vertices[index].position;
        // A step of 1 up moves v by 0.6, as far as a step of 3 along z does.
        mesh.vertices[index].uv = Vec2{point.x, point.z + 3 * point.y} / kRippleTile;
    }
}

// Builds one cell's mesh at one level of detail. Each model runs between its own Push and Pop, so
// that its transform does not carry over to the next. The two passes at the end need the finished
// positions in world space, so they come after all the models.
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

// The base is the middle of the underside, so the centre of the box lies half its height above.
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

// Made at the first call and shared by all cells and all loads of the scene, so whoever changes a
// material changes it everywhere.
const std::vector<MaterialPtr>& SceneryMaterials() {
    static const std::vector<MaterialPtr> materials = MakeMaterials();
    return materials;
}

// The centre of the bounds alone picks the cell, so a model is drawn once even if it crosses a
// border, and the cell's bounds grow to take it in. Rounding is downwards: with cells of 55, a
// centre at 130 falls in cell 2 and one at -10 in cell -1. Truncating would put -10 in cell 0 with
// its neighbours to the east.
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
    // Has to be read before the new corners are appended. With 12 corners already there, index 3
    // of the added mesh becomes 15.
    const auto first = std::uint32_t(floor->vertices.size());
    for (const Vertex& vertex : triangles.vertices) floor->vertices.push_back(vertex.position);
    for (const auto& slot : triangles.slots) {
        for (std::uint32_t index : slot) floor->indices.push_back(first + index);
    }
}

void Scenery::AddSolid(const Pose& base, Vec3 size) { solids.push_back({base, size, Layers::kProps}); }

void Scenery::PlaceBuilding(const Pose& base, Vec3 walls, Vec3 size, Model model) {
    solids.push_back({base, walls, Layers::kBuildings});
    occluders.push_back({base.position, walls, Heading(base.rotation * kForward)});
    // Still empty here. The model keeps a share of the list and reads it when the mesh is built,
    // by which time FindEnclosures has filled it.
    const auto enclosures = std::make_shared<std::vector<Solid>>();
    buildings.push_back({solids.back(), enclosures});
    Place(base, size, [enclosures, model = std::move(model)](MeshBuilder& mesh, Detail detail) {
        std::vector<std::size_t> firstCorners;
        // Other models of the cell may have drawn into this mesh already. Noting where each slot
        // ends now limits the clearing to this building's own triangles.
        for (const auto& corners : mesh.Data().slots) firstCorners.push_back(corners.size());
        model(mesh, detail);
        LeaveOutEnclosed(mesh.Data(), firstCorners, *enclosures);
    });
}

// Closes up each slot's list in place, writing the triangles that stay over those that go. A
// triangle goes only if all its corners lie in the same box: a box is convex, so the whole
// triangle is then inside. One that reaches from a box into its neighbour stays.
void Scenery::LeaveOutEnclosed(MeshData& mesh, const std::vector<std::size_t>& firstCorners,
                               const std::vector<Solid>& enclosures) {
    // Within this of a wall a point counts as on it.
    constexpr float kOnWall = 0.01f;
    // How far `point` lies inside the box, at its nearest wall, floor or ceiling; negative outside.
    const auto depthIn = [](const Solid& box, Vec3 point) {
        // In the box's own frame the origin is the middle of its underside. In a box 10 wide, a
        // point at x = 4 is 1 from the nearer side wall.
        const Vec3 local = Inverse(box.base.rotation) * (point - box.base.position);
        return std::min(
            {box.size.x / 2 - std::abs(local.x), box.size.z / 2 - std::abs(local.z), local.y, box.size.y - local.y});
    };
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        // A halo's corners don't say where it is drawn: the shader turns it to face the camera.
        if (slot == kHalo) continue;
        std::vector<std::uint32_t>& corners = mesh.slots[slot];
        // A slot that the model was the first to use has no entry, so all of it is the model's.
        std::size_t kept = slot < firstCorners.size() ? firstCorners[slot] : 0;
        for (std::size_t i = kept; i + 2 < corners.size(); i += 3) {
            const Vec3 a = mesh.vertices[corners[i]].position, b = mesh.vertices[corners[i + 1]].position,
                       c = mesh.vertices[corners[i + 2]].position;
            const Vec3 front = Cross(b - a, c - a);
            const bool isEnclosed = std::ranges::any_of(enclosures, [&](const Solid& box) {
                const float depth = std::min({depthIn(box, a), depthIn(box, b), depthIn(box, c)});
                // The margin spares what is drawn right on a wall, such as the building's own
                // outer faces.
                if (depth > kOnWall) return true;
                // A solid face on a wall, turned inwards, shows only its back to whoever is outside.
                const Vec3 middle = box.base.position + box.base.rotation * (kUp * (box.size.y / 2));
                // This drops the faces where two buildings touch, since each looks towards the
                // middle of the other's box. A wall 12 high against a box 8 high stays, because
                // its upper corners lie 4 outside. Other slots, such as windows and lettering, are
                // spared on a wall.
                return slot == kSolid && depth > -kOnWall && Dot(front, middle - (a + b + c) / 3.f) > 0;
            });
            if (isEnclosed) continue;
            for (std::size_t corner = i; corner < i + 3; ++corner) corners[kept++] = corners[corner];
        }
        corners.resize(kept);
    }
}

// Gives each building its own walls and those of its neighbours. The reaches follow the world's
// axes, so buildings that stand at an angle may be paired without touching. That costs only some
// extra tests, as LeaveOutEnclosed measures in each box's own frame.
void Scenery::FindEnclosures() {
    // Walls this far apart or less stand against each other.
    constexpr float kAgainst = 0.3f;
    std::vector<Bounds> reaches;
    for (const Building& building : buildings) {
        const Bounds box = BoundsOf(building.walls.base, building.walls.size);
        reaches.push_back({box.min - kAgainst, box.max + kAgainst});
    }
    // From west to east, each meets only those that begin before it ends.
    std::vector<std::size_t> order(buildings.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::size_t i) { return reaches[i].min.x; });
    for (std::size_t n = 0; n < order.size(); ++n) {
        const std::size_t i = order[n];
        buildings[i].enclosures->push_back(buildings[i].walls);
        // If this reach ends at x = 10 and the next ones begin at 4, 9 and 12, the search stops at
        // 12, since all the rest begin later still. Each pair comes up once, so both buildings are
        // told of it here.
        for (std::size_t m = n + 1; m < order.size() && reaches[order[m]].min.x <= reaches[i].max.x; ++m) {
            const std::size_t j = order[m];
            if (!reaches[i].Overlaps(reaches[j])) continue;
            buildings[i].enclosures->push_back(buildings[j].walls);
            buildings[j].enclosures->push_back(buildings[i].walls);
        }
    }
}

void Scenery::AddWallSolid(Vec3 from, Vec3 to, float thickness, float height) {
    // The rotation looks along the wall, so its length is the box's z. A wall between points of
    // different height slopes with them.
    AddSolid({(from + to) / 2.f, LookRotation(to - from)}, {thickness, height, Distance(from, to)});
}

void Scenery::AddPostSolid(Vec3 base, float radius, float height) {
    posts.push_back({{base, {}}, {2 * radius, height, 2 * radius}});
}

void Scenery::AddSign(std::vector<std::string> names, const Pose& pose) { signs.push_back({std::move(names), pose}); }

// The scale has to be above 0: Instantiate tells a plate from a full sign by that alone.
void Scenery::AddSignPlate(std::string name, const Pose& pose, float scale) {
    signs.push_back({{std::move(name)}, pose, scale});
}

void Scenery::Seal() {
    FindEnclosures();
    for (Cells* cells : {&surfaces, &structures}) {
        for (auto& [key, cell] : *cells) {
            // The three meshes share one list of models, which lives as long as they may still
            // need to be built.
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
            // Neighbouring entries bound each level, so Middle shows from 65 to 175. The number of
            // meshes in a cell must match the gaps in the table.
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
        // A collider is centred, while a solid stands on its base, hence the shift by half the
        // height.
        object.Add<BoxCollider>(solid.size, kUp * solid.size.y / 2.f);
    }
    for (const Solid& post : posts) {
        SceneObject& object = obstacles.AddChild("Post", post.base.position);
        object.layer = Layers::kProps;
        object.Add<BoxCollider>(post.size, kUp * post.size.y / 2.f);
    }
}

// Reads the plan without changing it, so it can run for each load, and all loads share the cells'
// meshes.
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
            // The qualifier is needed: inside this class the bare name would find the member that
            // plans a plate, not the function that builds one.
            City::AddSignPlate(signage, sign.names.front(), sign.pose, sign.plateScale);
        } else {
            City::AddSign(signage, sign.names, sign.pose);
        }
    }
    AddColliders(root);
}

}  // namespace tarnhill::City
