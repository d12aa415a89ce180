#include <array>

#include "content/city/scenery/Facades.h"
#include "content/city/scenery/Scenery.h"
#include "support/EngineTest.h"

namespace tarnhill::City {
namespace {

class SceneryTest : public EngineTest {
protected:
    /// The middles of the triangles that are drawn close by, in their slots.
    static std::vector<std::pair<int, Vec3>> NearTriangles(const Scenery& scenery) {
        SceneObject& root = SceneObject::Create("Town");
        scenery.Instantiate(root);
        std::vector<std::pair<int, Vec3>> triangles;
        for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Search::All)) {
            if (renderer->minDistance > 0) continue;
            const MeshData& mesh = renderer->mesh->Data();
            for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
                for (std::size_t i = 0; i + 2 < mesh.slots[slot].size(); i += 3) {
                    Vec3 middle;
                    for (std::size_t c = i; c < i + 3; ++c) middle += mesh.vertices[mesh.slots[slot][c]].position / 3.f;
                    triangles.emplace_back(static_cast<int>(slot), middle);
                }
            }
        }
        return triangles;
    }

    /// The corners of the triangles in `slot` that are drawn close by, seen from above.
    static std::vector<std::array<Vec2, 3>> NearFaces(const Scenery& scenery, int slot) {
        SceneObject& root = SceneObject::Create("Town");
        scenery.Instantiate(root);
        std::vector<std::array<Vec2, 3>> faces;
        for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Search::All)) {
            const MeshData& mesh = renderer->mesh->Data();
            if (renderer->minDistance > 0 || mesh.slots.size() <= std::size_t(slot)) continue;
            const std::vector<std::uint32_t>& corners = mesh.slots[slot];
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                std::array<Vec2, 3> face;
                for (int k = 0; k < 3; ++k) face[k] = Flat2(mesh.vertices[corners[i + k]].position);
                faces.push_back(face);
            }
        }
        return faces;
    }

    static Vec2 Flat2(Vec3 point) { return {point.x, point.z}; }

    static float Area(const std::array<Vec2, 3>& face) {
        const Vec2 b = face[1] - face[0], c = face[2] - face[0];
        return std::abs(b.x * c.y - b.y * c.x) / 2;
    }

    /// How many of the faces lie over `point`.
    static int CountOver(const std::vector<std::array<Vec2, 3>>& faces, Vec2 point) {
        return static_cast<int>(std::ranges::count_if(faces, [&](const std::array<Vec2, 3>& face) {
            const std::array<Vec2, 3> around[] = {
                {point, face[1], face[2]}, {face[0], point, face[2]}, {face[0], face[1], point}};
            const float sum = Area(around[0]) + Area(around[1]) + Area(around[2]);
            return sum < Area(face) + 1e-4f;
        }));
    }

    static int CountNear(const std::vector<std::pair<int, Vec3>>& triangles, int slot, Vec3 point) {
        return static_cast<int>(std::ranges::count_if(triangles, [&](const auto& triangle) {
            return triangle.first == slot && Distance(triangle.second, point) < 0.6f;
        }));
    }
};

TEST_F(SceneryTest, ABuildingLeavesOutWhatItsOwnWallsOrThoseOfANeighbourEnclose) {
    static constexpr Vec3 kWalls{6, 4, 6};
    Scenery scenery;
    scenery.hasGround = false;
    // Turned, so that the test of what lies within is made in each building's own frame. The right-hand one stands
    // 0.1 m away from the left-hand one's right wall (side 3).
    const Quat turn = Euler(0, 30, 0);
    const Pose left{{}, turn}, right{turn * Vec3{6.1f, 0, 0}, turn};
    scenery.PlaceBuilding(left, kWalls, kWalls + 2.f, [](MeshBuilder& mesh, Detail) {
        DrawWalls(mesh, {}, kWalls);
        // Out of its right wall: a patch on the neighbour's wall, one inside it and one that rises above it.
        mesh.Panel({3.1f, 1, 0}, {1, 1}, kRight).Panel({3.2f, 1, 2}, {1, 1}, kRight);
        mesh.Panel({3.2f, 3.8f, -2}, {1, 1}, kRight);
        // Within its own walls, and a halo there, which faces the camera wherever its corners lie.
        mesh.Panel({0, 2, 0}, {1, 1}, kUp).Slot(kHalo).Halo({0, 2, 2}, 0.5f).Slot(kLitWindow);
        mesh.Panel({3.15f, 1, -2}, {1, 1}, kRight);
    });
    scenery.PlaceBuilding(right, kWalls, kWalls + 2.f, [](MeshBuilder& mesh, Detail) { DrawWalls(mesh, {}, kWalls); });
    scenery.Seal();
    const auto triangles = NearTriangles(scenery);

    const auto at = [&](Vec3 local) { return turn * local; };
    EXPECT_EQ(CountNear(triangles, kSolid, at({3.1f, 1, 0})), 0) << "a patch on the neighbour's wall, facing it";
    EXPECT_EQ(CountNear(triangles, kSolid, at({3.2f, 1, 2})), 0) << "a patch inside the neighbour";
    EXPECT_EQ(CountNear(triangles, kLitWindow, at({3.15f, 1, -2})), 0) << "a lit window inside the neighbour";
    EXPECT_EQ(CountNear(triangles, kSolid, at({0, 2, 0})), 0) << "a patch inside its own walls";
    EXPECT_EQ(CountNear(triangles, kSolid, at({3.2f, 3.8f, -2})), 2) << "a patch that rises above the neighbour";
    EXPECT_EQ(CountNear(triangles, kHalo, at({0, 2, 2})), 2) << "a halo";
    // Both buildings keep all their walls, and the left one its patch in the open.
    EXPECT_EQ(std::ranges::count(triangles, kSolid, &std::pair<int, Vec3>::first), 2 * 8 + 2);
}

TEST_F(SceneryTest, TheLevelPlaneIsLeftOutWhereSomethingCoversItAndNowhereElse) {
    Scenery scenery;
    const Rect area{{0, 0}, {30, 20}};
    scenery.AddPlane(area, [](MeshBuilder& mesh, const std::vector<Rect>& parts) {
        mesh.Slot(kTerrain);
        for (const Rect& part : parts) {
            const Vec2 middle = part.Center(), size = part.Size();
            mesh.Panel({middle.x, 0, middle.y}, size, kUp);
        }
    });
    // A yard, and a building that stands in the plane's corner and reaches out of it.
    scenery.CoverPlane({{8, 0, 10}, Euler(0, 90, 0)}, {6, 4});
    scenery.PlaceBuilding({{28, 0, 2}, {}}, {6, 5, 6}, {6, 5, 6}, [](MeshBuilder&, Detail) {});
    // Neither a cover that is turned from the axes, nor one above the plane, can be cut out in rectangles.
    scenery.CoverPlane({{20, 0, 14}, Euler(0, 30, 0)}, {4, 4});
    scenery.CoverPlane({{20, 2, 5}, {}}, {4, 4});
    scenery.Seal();
    const auto faces = NearFaces(scenery, kTerrain);

    // The yard is turned, so it is 4 wide along x and 6 along z; the plane stays under its edges.
    EXPECT_EQ(CountOver(faces, {8, 10}), 0) << "the yard's middle";
    EXPECT_EQ(CountOver(faces, {9.7f, 12.7f}), 0) << "near the yard's corner";
    EXPECT_EQ(CountOver(faces, {6.1f, 10}), 1) << "just inside the yard's edge";
    EXPECT_EQ(CountOver(faces, {29.5f, 0.5f}), 0) << "under the building";
    EXPECT_EQ(CountOver(faces, {25.1f, 2}), 1) << "just inside the building's wall";
    for (Vec2 point : {Vec2{1, 1}, Vec2{11, 10}, Vec2{8, 16}, Vec2{20, 14}, Vec2{20, 5}, Vec2{24, 10}, Vec2{29, 19}}) {
        EXPECT_EQ(CountOver(faces, point), 1) << "open at " << point.x << ", " << point.y;
    }
    // The parts neither overlap nor leave a gap between them.
    float drawn = 0;
    for (const auto& face : faces) drawn += Area(face);
    // Less the strips under their edges; only part of the building stands in the plane.
    const float yard = 3.6f * 5.6f, building = 4.8f * 4.8f;
    EXPECT_NEAR(drawn, 30 * 20 - yard - building, 1e-2f);
}

TEST_F(SceneryTest, APlaneThatNothingCoversIsDrawnWhole) {
    Scenery scenery;
    std::vector<Rect> given;
    scenery.AddPlane({{0, 0}, {10, 10}}, [&given](MeshBuilder&, const std::vector<Rect>& parts) { given = parts; });
    scenery.CoverPlane({{20, 0, 5}, {}}, {6, 6});
    scenery.Seal();
    NearFaces(scenery, kTerrain);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].min, Vec2(0, 0));
    EXPECT_EQ(given[0].max, Vec2(10, 10));
}

}  // namespace
}  // namespace tarnhill::City
