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

}  // namespace
}  // namespace tarnhill::City
