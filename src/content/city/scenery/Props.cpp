/*
 * Furnishes the city with small objects, from trees and lamps to fences. A typical function
 * registers a solid to collide with, then hands the scenery a pose, a size and a drawing lambda,
 * which gets a detail level and leaves parts out as that gets coarser. Random choices are made
 * before the lambda and captured by value, so an object keeps its look at each level. Inside a
 * lambda, coordinates are local to the pose, with y 0 at the base. The drawing helpers only add to
 * the mesh they are given, and a Push there needs its Pop before the next object is drawn.
 */
#include "content/city/scenery/Props.h"

#include <array>

#include "content/city/Lettering.h"
#include "content/city/scenery/Colours.h"

namespace tarnhill::City {
namespace {

using namespace Colours;

constexpr Color kBark = Color::Hex(0x7A5638);
constexpr Color kShadeColour = Color::Hex(0x101C2C);
constexpr std::array kLeafColours{Color::Hex(0x58A846), Color::Hex(0x6DB844), Color::Hex(0x469A4E),
                                  Color::Hex(0x8CBE40), Color::Hex(0x52A358), Color::Hex(0x63AE3F),
                                  Color::Hex(0xE0A836)};
constexpr std::array kPineColours{Color::Hex(0x2F7D4F), Color::Hex(0x3A8B55), Color::Hex(0x2C7358)};
constexpr std::array kBlossomColours{Color::Hex(0xF6AFC8), Color::Hex(0xF9CBD9)};
constexpr std::array kContainerColours{Color::Hex(0xD2523C), Color::Hex(0x2F77BC), Color::Hex(0xEFA92F),
                                       Color::Hex(0x3D9B6B), Color::Hex(0xDDDFE0), Color::Hex(0x8B4A7C)};

/// A faceted ball of foliage, darker underneath.
void DrawCrown(MeshBuilder& mesh, Vec3 middle, Vec3 radii, Color colour, Detail detail) {
    // Remembers where this crown starts, so that the shading loop at the end leaves the trunk and
    // any earlier crown as they were. It has to be read before the first Lathe.
    const std::size_t first = mesh.Data().vertices.size();
    mesh.Paint(colour).Push(middle, {}, radii);
    // The unit profile is scaled by `radii` through the Push. Near has six faceted sides, Middle
    // five smooth ones and Far four, each with one profile point fewer than the level before.
    if (detail == Detail::Near) {
        mesh.Lathe({{0, -0.85f}, {0.85f, -0.5f}, {1, 0.15f}, {0.62f, 0.76f}, {0, 1}}, 6, Shading::Flat);
    } else if (detail == Detail::Middle) {
        mesh.Lathe({{0, -0.9f}, {1.05f, -0.4f}, {0.85f, 0.6f}, {0, 1}}, 5, Shading::Smooth);
    } else {
        mesh.Lathe({{0.9f, -0.8f}, {1.1f, 0.35f}, {0, 1}}, 4, Shading::Smooth);
    }
    mesh.Pop();
    for (std::size_t i = first; i < mesh.Data().vertices.size(); ++i) {
        Vertex& vertex = mesh.Data().vertices[i];
        // For a unit normal the factor runs from 0.80 where the surface faces straight down,
        // through 0.94 on upright sides, to 1.08 on top.
        vertex.color = vertex.color.Shaded(0.94f + 0.14f * vertex.normal.y);
    }
}

void DrawPine(MeshBuilder& mesh, Detail detail, Color colour) {
    // One four-sided cone replaces the tiers, with its tip at 9 like theirs, so the height hardly
    // changes when the detail does.
    if (detail == Detail::Far) return void(mesh.Paint(colour).Lathe({{2.5f, 0.6f}, {0, 9}}, 4, Shading::Flat));
    const int tiers = detail == Detail::Near ? 3 : 2;
    for (int tier = 0; tier < tiers; ++tier) {
        const float t = float(tier) / tiers;
        mesh.Paint(colour.Shaded(0.9f + 0.3f * t));
        // Higher tiers are narrower and overlap the ones below. With three tiers, the first has
        // radius 2.4 and runs from 1.4 to 6.73, the second 1.9 from 3.4 to 7.87, and the last 1.4
        // from 5.4 to 9. With two tiers the last still ends at 9, because the bracket comes to
        // zero for it.
        mesh.Lathe({{2.4f - 1.5f * t, 1.4f + 6 * t}, {0, 9 - 3.4f * (1 - t - 1.f / tiers)}}, tiers + 4, Shading::Flat);
    }
}

void DrawTree(MeshBuilder& mesh, Detail detail, TreeKind kind, Color colour) {
    if (detail != Detail::Far)
        mesh.Slot(kSolid).Paint(kBark).Lathe({{0.3f, -0.5f}, {0.17f, 3.6f}}, detail == Detail::Near ? 5 : 3);
    if (kind == TreeKind::Pine) return DrawPine(mesh, detail, colour);
    if (kind == TreeKind::Tall) return DrawCrown(mesh, {0, 5.6f, 0}, {1.6f, 3.7f, 1.6f}, colour, detail);
    // Round and Blossom trees both end up here and share one shape; only their colours and sizes
    // differ.
    if (detail != Detail::Near) return DrawCrown(mesh, {0, 4.9f, 0}, {2.4f, 2.2f, 2.4f}, colour, detail);
    // Close by, a second crown grows out of the first, and much of each lies inside the other.
    const std::size_t first = mesh.Mark();
    DrawCrown(mesh, {0, 4.9f, 0}, {2.4f, 2.2f, 2.4f}, colour, detail);
    const std::size_t second = mesh.Mark();
    DrawCrown(mesh, {1.4f, 3.9f, 0.7f}, Vec3{1.5f}, colour.Shaded(1.08f), detail);
    // The crowns are told apart only by where they begin in the mesh, so each mark must be taken
    // directly before its crown is drawn, and nothing else may be drawn in between.
    mesh.LeaveOutOverlap(first, second);
}

void DrawRoundShade(MeshBuilder& mesh, Vec3 middle, float radius) {
    constexpr std::uint32_t kSides = 6;
    mesh.Push(middle).Slot(kShade);
    const std::uint32_t hub = mesh.Paint(kShadeColour.WithAlpha(0.3f)).AddVertex({}, kUp);
    mesh.Paint(kShadeColour.WithAlpha(0));
    for (std::uint32_t i = 0; i < kSides; ++i) mesh.AddVertex(HeadingDirection(360.f * i / kSides) * radius, kUp);
    // The fan relies on the rim vertices following the hub without a break. The remainder closes
    // it: for i = 5 the triangle joins hub + 6 back to hub + 1. Opacity fades from 0.3 at the hub
    // to nothing at the rim.
    for (std::uint32_t i = 0; i < kSides; ++i) mesh.AddTriangle(hub, hub + 1 + i, hub + 1 + (i + 1) % kSides);
    mesh.Pop();
}

void PlaceTree(Scenery& scenery, Vec3 base, TreeKind kind, float scale, bool isDistant, RandomStream& random) {
    // The colour is drawn from the stream before the heading. Swapping the two, or adding a draw,
    // changes this tree and whatever is planned from the same stream afterwards.
    const Color colour = kind == TreeKind::Pine      ? random.Pick(kPineColours)
                         : kind == TreeKind::Blossom ? random.Pick(kBlossomColours)
                                                     : random.Pick(kLeafColours);
    const Pose pose{base, Euler(0, random.Range(0.f, 360.f), 0)};
    // The size has to hold the largest tree at scale 1: a pine is 9 high and about 5 across. It
    // grows with the same scale that the lambda applies.
    scenery.Place(pose, Vec3{5, 9.5f, 5} * scale, [=](MeshBuilder& mesh, Detail detail) {
        mesh.Push({}, {}, Vec3{scale});
        DrawTree(mesh, detail, kind, colour);
        // The shade is drawn inside the scaled frame, so its radius of 2.8 grows with the tree.
        // Distant trees go without it.
        if (!isDistant && detail != Detail::Far) DrawRoundShade(mesh, {}, 2.8f);
        mesh.Pop();
    });
}

void DrawLampGlow(MeshBuilder& mesh, Vec3 lamp, float haloRadius) {
    // The empty Push moves nothing but brackets the change of slot and paint: AddStreetLamp goes
    // straight on to its iron post without choosing a slot again.
    mesh.Push().Slot(kHalo).Paint(kLampLight).Halo(lamp, haloRadius).Pop();
}

/// A thin upright sheet along z, seen from both sides.
void DrawSheet(MeshBuilder& mesh, float from, float to, float bottom, float top) {
    // One panel is drawn facing each way along x, so that the sheet doesn't vanish when it is
    // looked at from behind.
    for (float side : {-1.f, 1.f})
        mesh.Panel({0, (bottom + top) / 2, (from + to) / 2}, {to - from, top - bottom}, kRight * side);
}

void DrawUprights(MeshBuilder& mesh, float length, float spacing, float width, float height) {
    // Rounding down stretches the spacing so that an upright stands at both ends. A length of 10
    // at 0.55 gives 18 intervals of about 0.556, hence 19 uprights. The lower limit of 1 keeps a
    // piece shorter than the spacing from dividing by zero.
    const int count = std::max(1, int(length / spacing));
    for (int i = 0; i <= count; ++i)
        DrawSheet(mesh, length * i / count - width / 2, length * i / count + width / 2, 0, height);
}

void DrawPosts(MeshBuilder& mesh, float length, float spacing, float width, float height) {
    const int count = std::max(1, int(length / spacing));
    for (int i = 0; i <= count; ++i) mesh.Block({0, 0, length * i / count}, {width, height, width});
}

}  // namespace

void AddTree(Scenery& scenery, Vec3 base, TreeKind kind, RandomStream& random) {
    // Blossom trees come out at 0.68 to 1.0, others at 0.85 to 1.25. The solid below covers the
    // trunk alone and has one size for all of them.
    PlaceTree(scenery, base, kind, random.Range(0.85f, 1.25f) * (kind == TreeKind::Blossom ? 0.8f : 1), false, random);
    scenery.AddPostSolid(base, 0.28f, 3);
}

void AddDistantTree(Scenery& scenery, Vec3 base, RandomStream& random) {
    // No solid is added here, unlike in AddTree, and the `true` passed on leaves out the shade on
    // the ground.
    const TreeKind kind = random.Chance(0.78f) ? TreeKind::Pine : TreeKind::Round;
    PlaceTree(scenery, base, kind, random.Range(1.2f, 1.9f), true, random);
}

void AddStreetLamp(Scenery& scenery, const Pose& base, float slope) {
    constexpr float kHeight = 7.5f, kReach = 2.4f, kPoolRadius = 11;
    scenery.AddPostSolid(base.position, 0.1f, kHeight);
    // The box is centred on the post while the arm reaches to one side only, so its width needs
    // twice the reach, plus a margin for the halo.
    scenery.Place(base, {2 * kReach + 2, kHeight + 2, 3}, [](MeshBuilder& mesh, Detail detail) {
        const Vec3 head{-kReach, kHeight + 0.35f, 0};
        DrawLampGlow(mesh, head - kUp * 0.15f, 1.3f);
        // The glow is drawn before this return, so a lamp far off is still a point of light
        // although its post is gone.
        if (detail == Detail::Far) return;
        mesh.Paint(kIron).Lathe({{0.13f, -0.2f}, {0.07f, kHeight}}, detail == Detail::Near ? 5 : 3);
        mesh.Beam(kUp * (kHeight - 0.05f), head, Vec2{0.09f});
        if (detail != Detail::Near) return;
        mesh.Lathe({{0.2f, 0}, {0.17f, 0.9f}, {0.1f, 1}}, 5).Block(head - kUp * 0.05f, {1, 0.16f, 0.42f}, Vec2{0.7f});
        mesh.Paint(kLampLight, 0, 1).Panel(head - kUp * 0.05f, {1, 0.42f}, -kUp);
    });
    // A hill road bends under the pool, which is lifted so that it doesn't dip into it.
    Pose pool = Within(base, {-kReach - 1, 0.04f + 2 * std::abs(slope), 0});
    // Tilts the pool to the grade of the road. At a slope of 0.05 its middle is lifted by 0.14,
    // and its edge 11 m ahead lies a further 0.55 higher.
    pool.rotation = pool.rotation * LookRotation({0, slope, 1});
    scenery.Lay(pool, Vec2{2 * kPoolRadius}, [](MeshBuilder& mesh, Detail detail) {
        if (detail != Detail::Far) DrawLightPool(mesh, {}, kPoolRadius);
    });
}

void AddLantern(Scenery& scenery, Vec3 base) {
    scenery.AddPostSolid(base, 0.1f, 3.5f);
    // The pool is drawn in the same lambda as the lantern, so the box is 10 wide to hold its
    // radius of 5.
    scenery.Place({base, {}}, {10, 5, 10}, [](MeshBuilder& mesh, Detail detail) {
        DrawLampGlow(mesh, kUp * 3.75f, 1.1f);
        if (detail == Detail::Far) return;
        DrawLightPool(mesh, kUp * 0.04f, 5);
        mesh.Paint(kIron).Lathe({{0.12f, 0}, {0.05f, 3.5f}}, 4).Lathe({{0.4f, 4}, {0, 4.3f}}, 4, Shading::Flat);
        mesh.Paint(kLampLight, 0, 1).Lathe({{0.15f, 3.5f}, {0.3f, 4}}, 4, Shading::Flat);
    });
}

void AddBench(Scenery& scenery, const Pose& base) {
    scenery.AddSolid(base, {1.9f, 0.9f, 0.6f});
    scenery.Place(base, {2, 1, 1}, [](MeshBuilder& mesh, Detail detail) {
        // Beyond Near nothing is drawn, but the solid added above stays.
        if (detail != Detail::Near) return;
        mesh.Paint(kWood.Shaded(1.15f))
            .Block({0, 0.42f, 0}, {1.9f, 0.07f, 0.5f})
            .Block({0, 0.6f, 0.27f}, {1.9f, 0.32f, 0.06f});
        mesh.Paint(kIron).BothSides([&] { mesh.Block({0.8f, 0, 0.08f}, {0.07f, 0.62f, 0.5f}); });
    });
}

void AddBusShelter(Scenery& scenery, const Pose& base) {
    AddBench(scenery, Within(base, {0, 0, 0.3f}));
    scenery.AddSolid(base, {4.6f, 2.6f, 1.5f});
    scenery.Place(base, {5, 3, 3}, [](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Far) return;
        // Box takes its centre, whereas Block takes the middle of its underside. The roof thus
        // spans 2.51 to 2.69, and the posts, which start at 0, stop just below it at 2.55.
        mesh.Paint(kBlue).Box({0, 2.6f, -0.1f}, {5, 0.18f, 2});
        mesh.Paint(Color::Hex(0xB5DCEB), 0.5f).Block({0, 0.3f, 0.72f}, {4.5f, 2.2f, 0.05f});
        mesh.Paint(Color::Hex(0xFFC94D), 0, 1).Block({2.25f, 0.4f, 0.05f}, {0.1f, 1.9f, 1.1f});
        mesh.Paint(kIron).BothSides([&] {
            for (float z : {-0.6f, 0.7f}) mesh.Block({2.25f, 0, z}, {0.12f, 2.55f, 0.12f});
        });
    });
}

void AddBin(Scenery& scenery, Vec3 base) {
    scenery.AddPostSolid(base, 0.3f, 1);
    scenery.Place({base, {}}, Vec3{1}, [](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Near) mesh.Paint(kGreen).Lathe({{0.26f, 0}, {0.33f, 0.85f}, {0, 1}}, 6, Shading::Flat);
    });
}

void AddHydrant(Scenery& scenery, Vec3 base) {
    scenery.AddPostSolid(base, 0.18f, 0.8f);
    scenery.Place({base, {}}, Vec3{1}, [](MeshBuilder& mesh, Detail detail) {
        if (detail != Detail::Near) return;
        mesh.Paint(kRed).Lathe({{0.15f, 0}, {0.15f, 0.65f}, {0, 0.85f}}, 6).Box({0, 0.5f, 0}, {0.5f, 0.13f, 0.13f});
    });
}

void AddPlanter(Scenery& scenery, const Pose& base, Color flowers) {
    scenery.AddSolid(base, {2.4f, 0.6f, 0.9f});
    scenery.Place(base, {2.6f, 1.2f, 1.2f}, [flowers](MeshBuilder& mesh, Detail detail) {
        if (detail != Detail::Near) return;
        mesh.Paint(kStone).Block({}, {2.3f, 0.5f, 0.8f}, Vec2{1.08f});
        for (int i = -1; i <= 1; ++i)
            DrawBush(mesh, {0.75f * i, 0.4f, 0}, 0.45f, i == 0 ? kHedge.Shaded(1.2f) : flowers);
    });
}

void AddContainers(Scenery& scenery, const Pose& base, int tiers, RandomStream& random) {
    static constexpr Vec3 kSize{2.5f, 2.6f, 12};
    // A single solid covers the whole stack: three tiers give 2.5 by 7.8 by 12. Only the drawn
    // boxes are placed tier by tier, each with a colour of its own.
    scenery.AddSolid(base, kSize * Vec3{1, tiers, 1});
    for (int tier = 0; tier < tiers; ++tier) {
        const Color colour = random.Pick(kContainerColours);
        scenery.Place(Within(base, kUp * kSize.y * float(tier)), kSize, [colour](MeshBuilder& mesh, Detail detail) {
            mesh.Paint(colour).Block({}, kSize);
            if (detail != Detail::Near) return;
            mesh.Paint(colour.Shaded(0.8f)).BothSides([&] {
                // Eight ribs per side, from -5.25 to 5.25. They stand 0.02 off the wall so that
                // the two surfaces don't flicker through each other.
                for (float z = -5.25f; z < 6; z += 1.5f)
                    mesh.Panel({kSize.x / 2 + 0.02f, 1.3f, z}, {0.5f, 2.2f}, kRight);
                // BothSides mirrors across x, so one panel at 0.6 makes a pair of doors at each
                // end.
                for (float end : {-1.f, 1.f}) mesh.Panel({0.6f, 1.3f, end * 6.02f}, {1, 2.2f}, kForward * end);
            });
        });
    }
}

void AddNameBoard(Scenery& scenery, const Pose& base, std::string text, Color colour) {
    scenery.AddSolid(base, {6, 3, 0.3f});
    scenery.Place(base, {6.4f, 3.6f, 1}, [text, colour](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Far) return;
        mesh.Paint(kTrim).BothSides([&] { mesh.Block({3, 0, 0}, {0.25f, 3.5f, 0.25f}); });
        mesh.Paint(colour).Box({0, 2.6f, 0}, {5.8f, 1.3f, 0.14f});
        // The front of the board is at z -0.07, so the lettering floats 0.03 before it. The width
        // limit of 5.3 keeps a long name inside the 5.8 of the board.
        DrawText(mesh, {0, 2.6f, -0.1f}, text, 0.62f, 5.3f, kWhite);
    });
}

void AddBillboard(Scenery& scenery, const Pose& base, std::string headline, std::string line, Color colour) {
    // Only the two legs are solid, so one can pass between them under the poster.
    for (float x : {-3.f, 3.f}) scenery.AddPostSolid(Within(base, {x, 0, 0}).position, 0.25f, 5);
    scenery.Place(base, {12, 11, 2}, [=](MeshBuilder& mesh, Detail) {
        mesh.Paint(kIron).BothSides([&] { mesh.Block({3, 0, 0.3f}, {0.45f, 9, 0.45f}); });
        mesh.Paint(kTrim).Box(kUp * 8.f, {11.4f, 4.9f, 0.3f});
        // The layers step towards the reader: the frame's front at -0.15, the coloured panel at
        // -0.22 and the lettering at -0.3. Keep that order, or one hides the next.
        mesh.Paint(colour, 0, 0.9f).Panel({0, 8, -0.22f}, {11, 4.5f}, -kForward);
        DrawText(mesh, {0, 8.7f, -0.3f}, headline, 1.4f, 10, kWhite);
        DrawText(mesh, {0, 6.8f, -0.3f}, line, 0.75f, 10, kYellowPaint);
    });
}

void AddShrubs(Scenery& scenery, Vec3 base, RandomStream& random) {
    constexpr std::array kBlooms{Color::Hex(0xF27A9A), Color::Hex(0xF9D24E), Color::Hex(0xC39AE8), kTrim, kHedge};
    // When the pick is `kHedge`, the smaller bushes are green too and the group has no flowers. No
    // solid is added for any of them.
    const Color bloom = random.Pick(kBlooms);
    const float scale = random.Range(0.8f, 1.2f);
    scenery.Place({base, Euler(0, random.Range(0.f, 360.f), 0)}, {5, 2, 5}, [=](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Far) return;
        DrawBush(mesh, {}, scale, kHedge.Shaded(1.15f));
        DrawBush(mesh, {1.3f, 0, 0.3f}, 0.65f * scale, bloom);
        if (detail == Detail::Near) DrawBush(mesh, {-0.6f, 0, 1.2f}, 0.55f * scale, bloom);
    });
}

void AddStores(Scenery& scenery, const Pose& base, RandomStream& random) {
    const Color drums = random.Pick(kContainerColours);
    scenery.AddSolid(base, {5.4f, 1.5f, 1.8f});
    scenery.Place(base, {6, 3.2f, 3}, [drums](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Far) return;
        mesh.Paint(kWood.Shaded(1.35f))
            .Block({-1.8f, 0, 0}, Vec3{1.6f})
            .Paint(kWood.Shaded(1.2f))
            .Block({-0.1f, 0, 0.1f}, Vec3{1.5f});
        // The Paint at the end of this chain sets the colour for the drums in the loop below,
        // which choose none themselves.
        mesh.Paint(kWood.Shaded(1.45f)).Block({-1.1f, 1.6f, 0}, Vec3{1.3f}).Paint(drums);
        for (Vec3 drum : {Vec3{1.3f, 0, 0.4f}, Vec3{2.2f, 0, 0.3f}, Vec3{1.7f, 0, -0.5f}}) {
            mesh.Push(drum).Lathe({{0.42f, 0}, {0.42f, 1.2f}, {0, 1.2f}}, 6, Shading::Flat).Pop();
        }
    });
}

void AddParasol(Scenery& scenery, Vec3 base, Color colour) {
    scenery.AddPostSolid(base, 0.5f, 2);
    scenery.Place({base, {}}, {3.4f, 3, 3.4f}, [colour](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Far) return;
        // The profile begins and ends on the axis, which closes the canopy underneath as well as
        // on top.
        mesh.Paint(colour).Lathe({{0, 2.3f}, {1.6f, 2.2f}, {0, 2.9f}}, 8, Shading::Flat);
        mesh.Paint(kTrim).Block({}, {0.08f, 2.3f, 0.08f}).Lathe({{0, 0.68f}, {0.6f, 0.75f}, {0, 0.76f}}, 6);
        mesh.Paint(kWood).BothSides([&] { mesh.Block({1, 0, 0}, {0.42f, 0.46f, 0.42f}); });
    });
}

void AddFlag(Scenery& scenery, Vec3 base, Color colour) {
    scenery.AddPostSolid(base, 0.1f, 8);
    // The heading is fixed at 70 degrees, so all flags blow the same way.
    scenery.Place({base, Euler(0, 70, 0)}, {5, 8.2f, 5}, [colour](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Far) return;
        mesh.Paint(kTrim).Lathe({{0.09f, 0}, {0.05f, 8}}, 4);
        DrawSheet(mesh.Paint(colour), 0, 1.2f, 6.5f, 7.9f);
        // The outer half begins where the first ends, at 1.2, and is turned by 30 degrees, which
        // gives the cloth a fold. The Push happens while the argument is evaluated and is undone
        // by the Pop on the next line.
        DrawSheet(mesh.Push({0, 0, 1.2f}, Euler(6, 30, 0)), 0, 1.1f, 6.53f, 7.93f);
        mesh.Pop();
    });
}

void DrawFence(MeshBuilder& mesh, Detail detail, float length, FenceKind kind) {
    // Hedges and walls are bulky enough to be seen from far off; the thin kinds disappear.
    if (detail == Detail::Far && kind != FenceKind::Hedge && kind != FenceKind::Wall) return;
    const bool isNear = detail == Detail::Near;
    switch (kind) {
        case FenceKind::Hedge:
            mesh.Paint(kHedge).Block({0, 0, length / 2}, {1, 1.25f, length}, {0.75f, 1});
            break;
        case FenceKind::Wall:
            mesh.Paint(kStone).Block({0, 0, length / 2}, {0.5f, 1, length});
            if (isNear) DrawPosts(mesh.Paint(kStone.Shaded(1.1f)), length, 7, 0.7f, 1.3f);
            break;
        case FenceKind::Picket:
            // At Middle detail the rail reaches down to 0.3 instead of 0.6, which makes up for the
            // pickets that are left out.
            DrawSheet(mesh.Paint(kTrim), 0, length, isNear ? 0.6f : 0.3f, 0.75f);
            if (isNear) DrawUprights(mesh, length, 0.55f, 0.22f, 1);
            break;
        case FenceKind::Wire:
            DrawSheet(mesh.Paint(kConcrete), 0, length, 0, 0.5f);
            for (float height : {1.f, 1.5f, 2.f}) DrawSheet(mesh.Paint(kSteel), 0, length, height - 0.07f, height);
            if (isNear) DrawPosts(mesh.Paint(kIron), length, 4, 0.12f, 2.1f);
            break;
        case FenceKind::Railing:
            for (float height : {0.6f, 1.15f}) DrawSheet(mesh.Paint(kIron), 0, length, height - 0.09f, height);
            // The uprights take the iron paint left by the loop above, just as the pickets take
            // the paint of their rail.
            if (isNear) DrawUprights(mesh, length, 1.5f, 0.1f, 1.25f);
            break;
    }
}

void AddFence(Scenery& scenery, Vec3 from, Vec3 to, FenceKind kind) {
    constexpr float kLongestPiece = 48;
    // Also keeps the piece count below from being zero and LookRotation from getting a direction
    // of no length.
    if (Distance(from, to) < 0.5f) return;
    // One solid spans the whole fence, however many pieces it is drawn in.
    scenery.AddWallSolid(from, to, kind == FenceKind::Hedge ? 0.9f : 0.4f, kind == FenceKind::Wire ? 2 : 1.25f);
    // Rounding up keeps each piece at 48 m or less. A fence of 100 m becomes three of 33.3 m, with
    // their middles at 1/6, 3/6 and 5/6 of the way.
    const int pieces = int(std::ceil(Distance(from, to) / kLongestPiece));
    const float length = Distance(from, to) / pieces;
    for (int piece = 0; piece < pieces; ++piece) {
        const Pose middle{Lerp(from, to, (piece + 0.5f) / pieces), LookRotation(to - from)};
        scenery.Place(middle, {1, 2.2f, length}, [length, kind](MeshBuilder& mesh, Detail detail) {
            // The piece is placed by its middle but DrawFence draws from z 0 onwards, hence the
            // step back by half the length.
            DrawFence(mesh.Push({0, 0, -length / 2}), detail, length, kind);
            mesh.Pop();
        });
    }
}

void DrawBush(MeshBuilder& mesh, Vec3 base, float radius, Color colour) {
    // The profile is in units of `radius`, so a bush of radius 0.45 stands about 0.61 high.
    mesh.Paint(colour).Push(base, {}, Vec3{radius}).Lathe({{0.8f, 0}, {1, 0.7f}, {0, 1.35f}}, 5, Shading::Flat).Pop();
}

void DrawContactShade(MeshBuilder& mesh, Vec3 middle, Vec2 size, float reach) {
    mesh.Push(middle).Slot(kShade);
    // Must be read before any corner is added. Each corner then adds its dark inner vertex at an
    // even offset and its clear outer one at the odd offset after it.
    const auto first = std::uint32_t(mesh.Data().vertices.size());
    for (Vec3 corner : {Vec3{-1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 0, -1}}) {
        const Vec3 inner = corner * Vec3{size.x / 2, 0, size.y / 2};
        mesh.Paint(kShadeColour.WithAlpha(0.3f)).AddVertex(inner, kUp);
        mesh.Paint(kShadeColour.WithAlpha(0)).AddVertex(inner + corner * reach, kUp);
    }
    for (std::uint32_t side = 0; side < 4; ++side) {
        // The remainder joins the last corner to the first: side 3 pairs offsets 6 and 0. Going
        // round the corners the other way would turn the triangles over. The footprint itself
        // stays uncovered.
        const std::uint32_t here = first + 2 * side, next = first + 2 * ((side + 1) % 4);
        mesh.AddTriangle(here + 1, next + 1, next);
        mesh.AddTriangle(here + 1, next, here);
    }
    mesh.Pop();
}

void DrawLightPool(MeshBuilder& mesh, Vec3 middle, float radius, float strength) {
    // `strength` scales the opacity alone: 1 gives 0.55 and 0.5 gives 0.275, at the same radius.
    mesh.Push().Slot(kLightPool).Paint(Color::Hex(0xFFC878, 0.55f * strength)).Disc(middle, radius, kUp, 6).Pop();
}

void DrawText(MeshBuilder& mesh, Vec3 middle, std::string_view text, float height, float maxWidth, Color colour) {
    // The Push is made within the argument, so the Pop that follows must stay paired with it.
    Lettering::Write(mesh.Push(middle).Slot(kText).Paint(colour, 0, 1), text, height, maxWidth);
    mesh.Pop();
}

}  // namespace tarnhill::City
