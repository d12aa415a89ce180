/*
 * Checks the shapes that MeshBuilder puts out by quantities that can be worked out by hand, not by
 * lists of vertices. Each row of a table adds one shape through a function pointer, and Measure
 * sums up its triangles: closed solids are judged by signed volume, open surfaces by vector area,
 * and both by whether their normals agree with the winding. The last two tests count how often a
 * lazy mesh is built and how many triangles two overlapping boxes keep.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace tarnhill {
namespace {

struct Measures {
    float volume = 0;  ///< Negative when the faces point inwards.
    Vec3 area;         ///< The faces' normals, each as long as its area; zero for a closed surface.
    int normalsAgainstWinding = 0;
};

// Sums the signed tetrahedra between the origin and each triangle, a · (b × c) / 6. For a closed
// surface they add up to its volume wherever it lies; for an open one the sum depends on the
// origin and means nothing. Each slot has to hold whole triangles, as the loop reads three indices
// at a time.
Measures Measure(const MeshData& mesh) {
    Measures measures;
    for (const auto& slot : mesh.slots) {
        for (std::size_t i = 0; i < slot.size(); i += 3) {
            const Vertex &a = mesh.vertices[slot[i]], &b = mesh.vertices[slot[i + 1]], &c = mesh.vertices[slot[i + 2]];
            const Vec3 face = Cross(b.position - a.position, c.position - a.position) * 0.5f;
            measures.volume += Dot(a.position, face) / 3;
            measures.area += face;
            // Adds 1 where the corners' normals together point away from the face. The small
            // margin lets triangles without area pass, whose product is zero but for rounding.
            measures.normalsAgainstWinding += Dot(face, a.normal + b.normal + c.normal) < -1e-6f;
        }
    }
    return measures;
}

const std::vector<Vec3> kLShape{{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}};

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    const struct {
        const char* name;
        void (*add)(MeshBuilder&);
        float volume;
    } solids[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](MeshBuilder& b) {
             // Each of the 12 edges, 2 long, loses a prism of 0.1 × 0.1 / 2, so 8 - 12 × 0.01 =
             // 7.88. The tolerance of 1% is 0.079, so a box left unbevelled would fail.
             b.BevelledBox({1, 0, 0}, {2, 2, 2}, 0.1f, Shading::Smooth);
         },
         7.88f},
        {"upright beam",
         [](MeshBuilder& b) {
             b.Beam({0, 0, 0}, {0, 4, 0}, {1, 0.5f});
         },
         2},
        {"cylinder",
         [](MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, {0, -2, 0}, 1, 64);
         },
         2 * kPi},
        {"cone",
         [](MeshBuilder& b) {
             b.Cone({0, 0, 0}, {3, 0, 0}, 1, 0, 64, Shading::Flat);
         },
         kPi},
        {"sphere",
         [](MeshBuilder& b) {
             b.Sphere({0, 1, 0}, {1, 2, 1}, 64);
         },
         8 * kPi / 3},
        {"torus", [](MeshBuilder& b) { b.Torus({}, 2, 0.5f, 64, 64); }, kPi * kPi},
        {"tube",
         [](MeshBuilder& b) {
             b.Tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 3}}, 1, 64);
         },
         3 * kPi},
        {"extrusion upwards", [](MeshBuilder& b) { b.Extrude(kLShape, kUp); }, 3},
        {"extrusion downwards", [](MeshBuilder& b) { b.Extrude(kLShape, -kUp); }, 3},
        {"standard cube", [](MeshBuilder& b) { b.Append(Mesh::Cube()->Data()); }, 1},
    };
    for (const auto& solid : solids) {
        for (float side : {1.f, -1.f}) {
            SCOPED_TRACE(std::string(solid.name) + (side < 0 ? ", mirrored" : ""));
            MeshBuilder builder;
            // A scale of -1 turns the winding round, so the volume comes out negative unless the
            // builder turns the triangles back. The offset and the rotation change no volume.
            solid.add(builder.Push({5, 0, 0}, Euler(10, 20, 30), {side, 1, 1}));
            const Measures measures = Measure(builder.Data());
            EXPECT_NEAR(measures.volume, solid.volume, solid.volume * 0.01f);
            EXPECT_LT(Length(measures.area), 1e-3f);
            EXPECT_EQ(measures.normalsAgainstWinding, 0);
        }
    }
}

TEST(MeshBuilderTest, OpenSurfacesFaceTheWayTheyPromise) {
    const struct {
        const char* name;
        void (*add)(MeshBuilder&);
        Vec3 area;
    } surfaces[] = {
        {"concave polygon", [](MeshBuilder& b) { b.Polygon(kLShape); }, {0, 3, 0}},
        {"the same from below", [](MeshBuilder& b) { b.Polygon(kLShape, -kUp); }, {0, -3, 0}},
        {"corners in a line",
         [](MeshBuilder& b) {
             b.Polygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}});
         },
         {0, 4, 0}},
        {"panel",
         [](MeshBuilder& b) {
             b.Panel({}, {2, 3}, kRight);
         },
         {6, 0, 0}},
        {"disc", [](MeshBuilder& b) { b.Disc({}, 1, -kForward, 4); }, {0, 0, -2}},
        {"cylinder open at its foot",
         [](MeshBuilder& b) {
             b.Cylinder({}, {0, 2, 0}, 1, 4, Shading::Flat, Caps::To);
         },
         {0, 2, 0}},
        {"cone open at its top",
         [](MeshBuilder& b) {
             // The foot gives -2 and the leaning walls 2 - 0.5 = 1.5, which leaves the area of the
             // missing top, pointing down.
             b.Cone({}, {0, 2, 0}, 1, 0.5f, 4, Shading::Smooth, Caps::From);
         },
         {0, -0.5f, 0}},
        {"ribbon round a corner",
         [](MeshBuilder& b) {
             // What the inner edge loses at the corner the outer one gains: (8 + 12) / 2 × 2 = 20.
             b.Ribbon({{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}, -1, 1);
         },
         {0, 20, 0}},
        {"kerb",
         [](MeshBuilder& b) {
             b.Sweep({{0, 0, 0}, {0, 0, 4}}, {{0, 0}, {0, 1}, {2, 1}});
         },
         {-4, 8, 0}},
        {"prism",
         [](MeshBuilder& b) {
             // The walls cancel out and 2 × 2 of roof is left, so this prism has no floor.
             b.Prism({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 0, 3);
         },
         {0, 4, 0}},
        {"standard quad", [](MeshBuilder& b) { b.Append(Mesh::Quad()->Data()); }, {0, 0, -1}},
    };
    for (const auto& surface : surfaces) {
        MeshBuilder builder;
        surface.add(builder);
        const Measures measures = Measure(builder.Data());
        EXPECT_LT(Distance(measures.area, surface.area), 1e-3f) << surface.name;
        EXPECT_EQ(measures.normalsAgainstWinding, 0) << surface.name;
    }
}

TEST(MeshTest, ALazyMeshIsBuiltOnlyWhenReadAndAnEditMovesItsBounds) {
    int builds = 0;
    const MeshPtr mesh = Mesh::Lazy(Bounds::FromCenter({}, Vec3{2}), [&] {
        ++builds;
        return MeshBuilder().Box({}, Vec3{2}).Take();
    });
    EXPECT_EQ(mesh->GetBounds().max, Vec3{1});
    EXPECT_EQ(builds, 0);

    // Edit has to build the mesh first, and the bounds given to Lazy no longer hold after it.
    mesh->Edit().vertices[0].position.y = 9;
    EXPECT_EQ(mesh->Data().TriangleCount(), 12);
    EXPECT_EQ(mesh->GetBounds().max.y, 9);
    EXPECT_EQ(builds, 1);
}

TEST(MeshBuilderTest, OverlappingSolidsLeaveOutOnlyTheFacesThatLieWhollyInsideEachOther) {
    const struct {
        const char* name;
        Vec3 middle, size;
        int left;  ///< Triangles of both boxes that stay.
    } cases[] = {
        {"one end inside", {1, 0, 0}, Vec3{1}, 22},
        {"all inside", {0, 0, 0}, Vec3{1}, 12},
        {"an end on the other's face", {1.5f, 0, 0}, Vec3{1}, 24},
        {"apart", {3, 0, 0}, Vec3{1}, 24},
        {"crossing through", {0, 0, 0}, {3, 1, 1}, 24},
    };
    // The big box reaches from -1 to 1. With its middle at x = 1 the small one starts at 0.5, so
    // the 2 triangles of that end go and 22 of 24 stay; with its middle at 1.5 it starts at 1, on
    // the face, and nothing goes.
    for (const auto& test : cases) {
        MeshBuilder builder;
        builder.Push({5, 0, 0}, Euler(10, 20, 30)).Slot(1);
        const std::size_t first = builder.Mark();
        builder.Box({}, Vec3{2});
        const std::size_t second = builder.Mark();
        builder.Box(test.middle, test.size).LeaveOutOverlap(first, second);
        EXPECT_EQ(builder.Data().TriangleCount(), test.left) << test.name;
    }
}

}  // namespace
}  // namespace tarnhill
