#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/View.h"

namespace tarnhill {
namespace {

/// Houses, posts, a dome and a car-like lump in several slots, some of them turned.
MeshData Street() {
    MeshBuilder street;
    for (int i = 0; i < 6; ++i) {
        const Mat4 turn = Compose({i * 9.f - 20, 0, 4}, Euler(0, i * 17.f, 0));
        street.Append(MeshBuilder().Block({}, {6, 8 + i, 7}, {0.8f, 0.7f}).Take(), turn);
        street.Append(MeshBuilder().Cylinder({2, 0, -5}, {2, 4, -5}, 0.2f).Take(), turn);
    }
    street.Slot(1).Sphere({0, 2, 30}, {5, 3, 5}, 14);
    street.Slot(2).BevelledBox({8, 1, -8}, {2, 1.4f, 4.5f}, 0.3f);
    street.Slot(2).Panel({0, 0, 0}, {60, 60}, kUp);
    return street.Take();
}

/// Placed as it is, turned and moved, and also scaled evenly, as a figure is to its height.
std::vector<Mat4> Frames() {
    return {Mat4{1}, Compose({40, 2, -7}, Euler(10, 130, -5)), Compose({-12, 1, 5}, Euler(-20, 40, 8), Vec3{1.6f})};
}

bool ShowsOnlyBacks(const MeshData& data, const std::vector<std::uint32_t>& indices, const GpuMesh::Piece& piece,
                    const Mat4& frame, Vec3 eye) {
    for (int i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; i += 3) {
        const auto corner = [&](int k) { return Vec3(frame * Vec4(data.vertices[indices[i + k]].position, 1)); };
        const Vec3 a = corner(0);
        // The graphics card draws the side from which the corners run clockwise.
        if (Dot(Cross(corner(1) - a, corner(2) - a), a - eye) <= 0) return false;
    }
    return true;
}

/// Adds up the triangles of the pieces that `leavesOut` drops and of those that show `eye` nothing but their backs, and
/// fails on a piece that is dropped though a face of it shows.
template <class Test>
void CountLeftOut(const MeshData& data, const GpuMesh::Layout& layout, const Mat4& frame, Vec3 eye, Test leavesOut,
                  int& leftOut, int& behind) {
    for (const GpuMesh::Piece& piece : layout.pieces) {
        const bool drops = leavesOut(piece);
        const bool onlyBacks = ShowsOnlyBacks(data, layout.indices, piece, frame, eye);
        ASSERT_TRUE(!drops || onlyBacks) << "a face that shows would be lost";
        leftOut += drops ? piece.indexCount : 0;
        behind += onlyBacks ? piece.indexCount : 0;
    }
}

TEST(GpuMeshTest, APieceIsSkippedOnlyWhenEveryFaceOfItTurnsAwayFromTheEye) {
    const MeshData street = Street();
    const GpuMesh::Layout layout = GpuMesh::Arrange(street, false, [](int) { return true; });
    int triangles = 0;
    for (const GpuMesh::Piece& piece : layout.pieces) triangles += piece.indexCount / 3;
    EXPECT_EQ(triangles, street.TriangleCount()) << "every triangle stays, once";

    for (const Mat4& frame : Frames()) {
        int skipped = 0, behind = 0;
        for (int i = 0; i < 400; ++i) {
            // Eyes near and far, all round and from above and below.
            const float distance = 2.f + static_cast<float>(i % 9) * static_cast<float>(i % 9) * 2;
            const Vec3 eye = Vec3(frame[3]) + Euler(std::sin(i * 0.37f) * 80, i * 23.f, 0) * kForward * distance;
            const auto test = [&](const GpuMesh::Piece& piece) { return piece.FacesAwayFrom(eye, frame); };
            CountLeftOut(street, layout, frame, eye, test, skipped, behind);
        }
        EXPECT_GT(skipped, behind * 0.6) << "most of what shows only its back is skipped";
    }
}

TEST(GpuMeshTest, APieceIsLeftOutOfTheSunsViewOnlyWhenEveryFaceOfItTurnsFromTheSun) {
    const MeshData street = Street();
    const GpuMesh::Layout layout = GpuMesh::Arrange(street, false, [](int) { return true; });
    for (const Mat4& frame : Frames()) {
        int skipped = 0, behind = 0;
        for (int i = 0; i < 200; ++i) {
            const Vec3 travel = Euler(std::sin(i * 0.37f) * 85, i * 23.f, 0) * kForward;
            // As good as infinitely far for a street 60 metres across.
            const Vec3 sun = Vec3(frame[3]) - travel * 1e5f;
            const auto test = [&](const GpuMesh::Piece& piece) { return piece.FacesAlong(travel, frame); };
            CountLeftOut(street, layout, frame, sun, test, skipped, behind);
        }
        EXPECT_GT(skipped, behind * 0.6) << "most of what turns from the sun is left out";
    }
}

TEST(GpuMeshTest, APieceIsTakenToBeUnlitOnlyWhenNoneOfItsNormalsTurnsToTheLight) {
    const MeshData street = Street();
    const GpuMesh::Layout layout = GpuMesh::Arrange(street, false, [](int) { return true; });
    for (const Mat4& frame : Frames()) {
        int unlit = 0;
        for (int i = 0; i < 200; ++i) {
            const Vec3 travel = Euler(std::sin(i * 0.37f) * 85, i * 23.f, 0) * kForward;
            for (const GpuMesh::Piece& piece : layout.pieces) {
                if (!piece.FacesAwayFromLight(travel, frame)) continue;
                ++unlit;
                // The bevelled box's rounded edges have normals that lean further than any of its faces.
                for (int k = piece.firstIndex; k < piece.firstIndex + piece.indexCount; ++k) {
                    const Vec3 normal = glm::mat3(frame) * street.vertices[layout.indices[k]].normal;
                    ASSERT_GE(Dot(normal, travel), 0) << "a vertex that the light reaches would lose its shadow";
                }
            }
        }
        EXPECT_GT(unlit, 100) << "pieces turned from the light are found";
    }
}

TEST(GpuMeshTest, OnlyFramesThatKeepAnglesAndHandednessLetPiecesBeTestedByTheirFacing) {
    const Quat turn = Euler(10, 130, -5);
    struct Case {
        const char* name;
        Vec3 scale;
        bool keeps;
    };
    for (const auto& [name, scale, keeps] :
         {Case{"turned", Vec3{1}, true}, Case{"scaled evenly", Vec3{2.5f}, true}, Case{"stretched", {1, 2, 1}, false},
          Case{"mirrored", {1, 1, -1}, false}, Case{"flattened", Vec3{0}, false}}) {
        EXPECT_EQ(KeepsAngles(Compose({3, 1, 2}, turn, scale)), keeps) << name;
    }
}

std::vector<std::uint32_t> IndicesOfSlot(const GpuMesh::Layout& layout, int slot) {
    std::vector<std::uint32_t> indices;
    for (const GpuMesh::Piece& piece : layout.pieces) {
        if (piece.slot == slot)
            indices.insert(indices.end(), layout.indices.begin() + piece.firstIndex,
                           layout.indices.begin() + piece.firstIndex + piece.indexCount);
    }
    return indices;
}

TEST(GpuMeshTest, TrianglesKeepTheirOrderWhereItCountsAndAreNeverSkippedThere) {
    const MeshData street = Street();
    const Vec3 below{0, -50, 0};  // Where the undersides face.
    const GpuMesh::Layout changing = GpuMesh::Arrange(street, true, [](int) { return true; });
    ASSERT_EQ(changing.pieces.size(), 3u) << "a mesh that changes often: a piece for each slot";
    for (const GpuMesh::Piece& piece : changing.pieces) EXPECT_FALSE(piece.FacesAwayFrom(below, Mat4{1}));

    // As a blended slot needs: drawn in another order, overlapping triangles would cover one another otherwise.
    const GpuMesh::Layout placed = GpuMesh::Arrange(street, false, nullptr);
    const GpuMesh::Layout partly = GpuMesh::Arrange(street, false, [](int slot) { return slot != 1; });
    EXPECT_EQ(IndicesOfSlot(partly, 1), IndicesOfSlot(placed, 1));
    EXPECT_NE(IndicesOfSlot(partly, 0), IndicesOfSlot(placed, 0));
    for (const GpuMesh::Piece& piece : partly.pieces) {
        EXPECT_TRUE(piece.slot != 1 || !piece.FacesAwayFrom(below, Mat4{1}));
    }
}

}  // namespace
}  // namespace tarnhill
