#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace tarnhill::City {

/// How closely a model will be seen.
enum class Detail { Near, Middle, Far };

/// The material slots that every model of the city can draw into. Those that lie on the ground cover one another in
/// this order.
enum Slot {
    kSolid,
    kTerrain,
    kPaving,
    kAsphalt,
    kCoating,
    kRoadPaint,
    kRoadText,
    kShade,
    kLightPool,
    kText,
    kLitWindow,
    kHalo,
    kWater
};

const std::vector<MaterialPtr>& SceneryMaterials();

/// Draws something. It may be run long after it was planned, or never, so it captures by value.
using Model = std::function<void(MeshBuilder&, Detail)>;

/// The plan of everything that stands still in the city. It is made once; every load of the scene gets colliders from
/// it, and meshes merged by cell that are built as they come into view.
class Scenery {
public:
    bool hasGround = true;  ///< The level plane that the town stands on; off for scenery that is added to the town.

    /// A part of the ground, drawn in world space. It casts no shadow.
    void AddSurface(const Bounds& bounds, Model model);
    /// Something that stands, drawn in world space.
    void AddStructure(const Bounds& bounds, Model model);
    /// Something drawn around its own origin, the middle of its underside, and no larger than `size`.
    void Place(const Pose& base, Vec3 size, Model model);
    /// Like `Place`, for the ground.
    void Lay(const Pose& base, Vec2 size, Model model);

    /// Something to drive on, above or below the level of the town. Only the triangles' corners matter.
    void AddFloor(const MeshData& triangles);
    /// A building whose walls and roof close the box `walls` that stands on `base`, drawn like `Place`. The box is
    /// solid and hides what is behind it. Whatever the model draws inside its own walls, or inside those of a building
    /// that stands against it, can never be seen and is left out.
    void PlaceBuilding(const Pose& base, Vec3 walls, Vec3 size, Model model);
    /// A box that cars crash into.
    void AddSolid(const Pose& base, Vec3 size);
    /// A solid wall whose foot runs from one point to another.
    void AddWallSolid(Vec3 from, Vec3 to, float thickness, float height);
    void AddPostSolid(Vec3 base, float radius, float height);

    void AddSign(std::vector<std::string> names, const Pose& pose);
    void AddSignPlate(std::string name, const Pose& pose, float scale);

    /// Ends the planning.
    void Seal();
    void Instantiate(SceneObject& root) const;

private:
    struct Cell {
        Bounds bounds;
        std::vector<Model> models;
        std::vector<MeshPtr> meshes;  ///< By `Detail`.
    };
    struct Solid {
        Pose base;
        Vec3 size;
        int layer = 0;
    };
    struct Signpost {
        std::vector<std::string> names;
        Pose pose;
        float plateScale = 0;  ///< Above 0 for a bare plate.
    };
    using Cells = std::map<std::pair<int, int>, Cell>;

    struct Building {
        Solid walls;
        /// Its own walls and those of the buildings that stand against it, found as the planning ends.
        std::shared_ptr<std::vector<Solid>> enclosures;
    };

    static void AddTo(Cells& cells, float cellSize, const Bounds& bounds, Model model);
    static void LeaveOutEnclosed(MeshData& mesh, const std::vector<std::size_t>& firstCorners,
                                 const std::vector<Solid>& enclosures);
    void FindEnclosures();
    static void Show(const Cells& cells, SceneObject& parent, bool castsShadows);
    void AddColliders(SceneObject& root) const;

    Cells surfaces, structures;
    std::shared_ptr<CollisionMesh> floor = std::make_shared<CollisionMesh>();
    std::vector<Solid> solids;
    std::vector<Solid> posts;
    std::vector<Building> buildings;
    std::vector<Occluders::Box> occluders;
    std::vector<Signpost> signs;
};

/// A pose given in the frame of `frame`, turned by `heading` about the vertical.
inline Pose Within(const Pose& frame, Vec3 position, float heading = 0) {
    return {frame.position + frame.rotation * position, frame.rotation * Euler(0, heading, 0)};
}

}  // namespace tarnhill::City
