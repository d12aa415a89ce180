/*
 * Draws the same windows twice, once in full and once with the bottom row hidden, and checks that
 * what remains is exactly the upper part of the full drawing. Both meshes are reduced to
 * multisets, so the order of the triangles doesn't matter, while a missing, doubled or differently
 * slotted one does.
 */
#include <array>
#include <set>
#include <tuple>

#include "content/city/scenery/Facades.h"
#include "support/EngineTest.h"

namespace tarnhill::City {
namespace {

/// Each triangle as its slot and rounded corners, in any order.
using Corner = std::tuple<int, int, int>;
using Triangles = std::multiset<std::tuple<int, std::array<Corner, 3>>>;

Triangles TrianglesOf(const MeshData& mesh, float above) {
    Triangles triangles;
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        const auto& corners = mesh.slots[slot];
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            std::array<Corner, 3> triangle;
            for (int c = 0; c < 3; ++c) {
                const Vec3 p = mesh.vertices[corners[i + c]].position * 1000.f;
                triangle[c] = {RoundToInt(p.x), RoundToInt(p.y), RoundToInt(p.z)};
            }
            // Goes by the first corner as the mesh lists it, so this has to come before the sort.
            // A limit of -1 keeps whatever starts at or above -1 m.
            if (std::get<1>(triangle[0]) < above * 1000) continue;
            std::ranges::sort(triangle);
            triangles.insert({static_cast<int>(slot), triangle});
        }
    }
    return triangles;
}

TEST(FacadesTest, RowsThatAnAnnexEnclosesAreLeftOutAndTheRestAreLitAsWithThem) {
    for (Detail detail : {Detail::Near, Detail::Middle, Detail::Far}) {
        for (int seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(seed);
            Windows windows{.firstRow = 1.6f, .floorHeight = 2.8f, .rows = 3, .seed = seed};
            MeshBuilder whole, hidden;
            DrawWindows(whole, detail, 9, windows);
            windows.hiddenRows = 1;
            DrawWindows(hidden, detail, 9, windows);
            // Half a floor above the first row's height: 1.6 + 2.8 / 2 = 3.0 m.
            const float upper = windows.firstRow + windows.floorHeight / 2;
            EXPECT_EQ(TrianglesOf(hidden.Data(), -1), TrianglesOf(whole.Data(), upper));
            EXPECT_LT(hidden.Data().TriangleCount(), whole.Data().TriangleCount());
        }
    }
}

}  // namespace
}  // namespace tarnhill::City
