/*
 * Builds the town's one-off structures, each by handing Scenery a drawing callback together with
 * the room it fills and, where needed, separate solids to bump into. The callbacks draw in the
 * structure's own frame, with the ground at y = 0 and the front towards negative z. They hold
 * copies of the sizes and colours they need, so they don't depend on the caller's arguments.
 * Frames pushed on the mesh have to be popped again before the callback goes on with the next
 * part.
 */
#include "content/city/scenery/Landmarks.h"

#include "content/city/scenery/Facades.h"
#include "content/city/scenery/Props.h"

namespace tarnhill::City {
namespace {

using namespace Colours;

constexpr float kTallStorey = 3.9f;
constexpr Color kSlate = Color::Hex(0x566478);

/// The projecting middle of a public building, drawn on its front wall.
void DrawEntrance(MeshBuilder& mesh, Detail detail, const PublicBuilding& building, float wallHeight) {
    // The width stops growing at 19 m: a 40 m building gets 16.8, a 50 m one gets 19 and not 21.
    const Vec3 size{std::min(building.size.x * 0.42f, 19.f), wallHeight + 1.6f, 2.4f};
    mesh.Paint(building.isModern ? building.accent : kTrim).Block({}, size);
    if (!building.isModern) {
        // The quarter turn runs the ridge from front to back, which is why x and z trade places in
        // the size. Being 6.4 long and set 2 back, the roof reaches from the block's front at -1.2
        // to 5.2, well into the main roof.
        DrawGabledRoof(mesh.Push({0, 0, 2}, Euler(0, 90, 0)), {size.z + 4, size.y, size.x}, 4, kSlate, kTrim);
        mesh.Pop();
    }
    // From here on z = 0 is the front face of the projecting block, so clock, sign and panes need
    // no depth of their own.
    mesh.Push({0, 0, -size.z / 2});
    if (!building.isModern) DrawClock(mesh, size.y + 1.3f, 1.2f);
    DrawPatch(mesh.Paint(building.accent), {0, size.y - 1.6f}, {size.x - 1, 2});
    DrawText(mesh, {0, size.y - 1.6f, -0.15f}, building.name, 1.25f, size.x - 2, kWhite);
    // Five panes share the width in steps of size.x / 5.6: a 16.8 m front has one every 3 m, each
    // 2.6 wide. They end 3.3 below the top, clear of the sign, whose lower edge is 2.6 below it.
    for (int pane = -2; pane <= 2; ++pane) {
        DrawPane(mesh, {pane * size.x / 5.6f, (size.y - 3) / 2}, {size.x / 5.6f - 0.4f, size.y - 3.6f}, kGlass, true);
    }
    if (detail != Detail::Far) mesh.Paint(kTrim).Box({0, 3.2f, -0.9f}, {size.x * 0.7f, 0.3f, 1.8f});
    mesh.Pop();
}

}  // namespace

void AddPublicBuilding(Scenery& scenery, const Pose& base, const PublicBuilding& building) {
    const Vec3 size{building.size.x, building.floors * kTallStorey + 0.6f, building.size.y};
    // Copying by value matters for `building`, a reference parameter: the callback gets a
    // PublicBuilding of its own, name included.
    AddBuilding(scenery, base, size, {3.2f, 7}, [=](MeshBuilder& mesh, Detail detail) {
        DrawWalls(mesh.Paint(building.wall), {}, size);
        if (building.isModern) {
            DrawFlatRoof(mesh, detail, size, building.accent, building.floors);
        } else {
            DrawHippedRoof(mesh, size, 4, kSlate);
        }
        const Vec2 pane = building.isModern ? Vec2{3.1f, 2.4f} : Vec2{1.8f, 2.3f};
        ForEachWall(mesh, size, [&](float width, int side) {
            // The row spacing is the same kTallStorey that sets the wall height, so rows stay
            // inside the wall: two floors have rows at 2.2 and 6.1 under a top of 8.4.
            DrawWindows(mesh, detail, width, {pane, 3.7f, 2.2f, kTallStorey, building.floors, kGlass, kTrim, side});
            if (side == 0) DrawEntrance(mesh, detail, building, size.y);
        });
    });
}

void AddFireHouse(Scenery& scenery, const Pose& base, Vec2 plan) {
    const Vec3 size{plan.x, 10, plan.y};
    AddBuilding(scenery, base, size, {1.5f, 10}, [size](MeshBuilder& mesh, Detail detail) {
        DrawWalls(mesh.Paint(kBrick), {}, size);
        DrawFlatRoof(mesh, detail, size, kTrim, 1);
        ForEachWall(mesh, size, [&](float width, int side) {
            DrawWindows(mesh, detail, width, {.firstRow = 8.2f, .seed = side});
            if (side != 0) return;
            // The outer shutters reach 7 + 2.7 = 9.7 m from the middle, so the plan has to be at
            // least 19.4 m wide. The name and the window row sit above their 4.8 m.
            for (float x : {-7.f, 0.f, 7.f}) DrawShutter(mesh, detail, x, {5.4f, 4.8f}, kRed.Shaded(1.1f));
            DrawText(mesh, {0, 6.1f, -0.1f}, "FIRE HOUSE", 1.3f, width, kTrim);
        });
        const Vec3 tower{4.5f, 17, 4.5f};
        // Set 2 m in from the back corner but 2.25 m from middle to side, the tower stands out
        // 0.25 m from both walls, so its faces don't coincide with theirs.
        DrawWalls(mesh.Push({size.x / 2 - 2, 0, size.z / 2 - 2}).Paint(kBrick.Shaded(0.92f)), {}, tower);
        DrawHippedRoof(mesh, tower, 2.6f, kSlate);
        mesh.Pop();
    });
}

void AddClockTower(Scenery& scenery, Vec3 base) {
    // The y of kHead is the height of its top and not its own height. The head is therefore a box
    // from 22 to 29, centred at 25.5, where the clocks go too.
    static constexpr Vec3 kShaft{6, 22, 6}, kHead{7, 29, 7};
    AddBuilding(scenery, {base, {}}, kShaft, {2, 18}, [](MeshBuilder& mesh, Detail detail) {
        DrawWalls(mesh.Paint(kBrick.Shaded(1.1f)), {}, kShaft);
        mesh.Paint(kStone).Block({}, {6.6f, 4, 6.6f}).Box(kUp * (kShaft.y + kHead.y) / 2.f, kHead - kUp * kShaft.y);
        ForEachWall(mesh, kShaft, [&](float width, int side) {
            DrawWindows(mesh, detail, width,
                        {.size = {1, 2.4f}, .firstRow = 8, .floorHeight = 5, .rows = 3, .seed = side});
        });
        ForEachWall(mesh, kHead, [&](float, int) { DrawClock(mesh, 25.5f, 2.2f); });
        DrawHippedRoof(mesh, kHead, 10, Color::Hex(0x4FA593));
    });
}

void AddBooth(Scenery& scenery, const Pose& base, Vec2 plan, Color accent) {
    const Vec3 size{plan.x, 2.8f, plan.y};
    scenery.AddSolid(base, size);
    scenery.Place(base, size + 1.f, [=](MeshBuilder& mesh, Detail) {
        DrawWalls(mesh.Paint(kTrim), {}, size);
        mesh.Paint(accent).Box(kUp * size.y, {size.x + 0.4f, 0.3f, size.z + 0.4f});
        ForEachWall(mesh, size, [&](float width, int) {
            DrawPane(mesh, {0, 1.8f}, {width - 0.4f, 1.1f}, kGlass, true);
        });
    });
}

void AddGantryCrane(Scenery& scenery, const Pose& base, float span) {
    constexpr float kHeight = 19, kStance = 4;
    // Only the feet are solid, so the ground between them stays open to pass through. Their 10 m
    // length matches the foot blocks drawn below.
    for (float x : {-span / 2, span / 2}) scenery.AddSolid(Within(base, {x, 0, 0}), {1.4f, 3, 2 * kStance + 2});
    scenery.Place(base, {span + 12, kHeight + 3, 12}, [span](MeshBuilder& mesh, Detail) {
        mesh.Paint(kYellowPaint).BothSides([&] {
            // Each pair of legs leans together, from 8 m apart on the ground to 2 m at the top.
            for (float z : {-1.f, 1.f}) mesh.Beam({span / 2, 0, z * kStance}, {span / 2, kHeight, z}, Vec2{0.9f});
            mesh.Block({span / 2, 0, 0}, {1.4f, 1.3f, 2 * kStance + 2});
        });
        mesh.Box(kUp * kHeight, {span + 10, 1.8f, 3});
        mesh.Paint(kRed).Box({span / 5, kHeight - 2, 0}, {3.5f, 2.4f, 3.4f});
        // The cable hangs from 16 down to 10, its top just inside the red trolley and its lower
        // end at the crossbar.
        mesh.Paint(kIron)
            .Box({span / 5, kHeight - 6, 0}, {0.15f, 6, 0.15f})
            .Box({span / 5, kHeight - 9, 0}, {2.4f, 0.4f, 6});
    });
}

void AddFerrisWheel(Scenery& scenery, const Pose& base) {
    constexpr float kRadius = 15, kHub = 19;
    constexpr int kCabins = 12;
    scenery.AddSolid(base, {18, 2, 5});
    scenery.Place(base, {2 * kRadius + 4, kHub + kRadius + 2, 7}, [](MeshBuilder& mesh, Detail) {
        const Vec3 hub = kUp * kHub;
        // Cabins are 30 degrees apart. rim(12) comes round to rim(0), so the last rim beam closes
        // the ring without a special case.
        const auto rim = [hub](int i) { return hub + Euler(0, 0, 360.f * i / kCabins) * kUp * kRadius; };
        mesh.Paint(kRed).Block({}, {18, 0.8f, 5}).BothSides([&] {
            for (float z : {-1.f, 1.f}) mesh.Beam({8, 0, 2 * z}, hub + kForward * z, Vec2{0.6f});
        });
        for (int i = 0; i < kCabins; ++i) {
            const Color colour = Color::FromHsv(float(i) / kCabins, 0.65f, 0.95f);
            mesh.Paint(kTrim, 0, 0.8f).Beam(hub, rim(i), Vec2{0.2f}).Beam(rim(i), rim(i + 1), Vec2{0.35f});
            // The box isn't turned with the spoke, so each cabin hangs upright below its rim
            // point. The lowest one has its floor at 19 - 15 - 1.4 - 0.95 = 1.65 m, above the 0.8
            // m platform.
            mesh.Paint(colour, 0, 1).Box(rim(i) - kUp * 1.4f, {2, 1.9f, 2});
            mesh.Push().Slot(kHalo).Halo(rim(i), 1.8f).Pop();
        }
    });
}

void AddFountain(Scenery& scenery, Vec3 base) {
    scenery.AddPostSolid(base, 3.2f, 1);
    scenery.Place({base, {}}, {9, 5, 9}, [](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Far) return;
        // Points are radius and height: up the outside, over the rim and down the inside to 0.4.
        // The water disc at 0.5 is 0.1 wider than the inner wall, so its edge is hidden in the
        // stone.
        mesh.Paint(kKerb).Lathe({{4, 0}, {4, 0.7f}, {3.5f, 0.7f}, {3.5f, 0.4f}}, 10, Shading::Flat);
        mesh.Lathe({{0.7f, 0.4f}, {0.35f, 1.7f}, {1.7f, 2.2f}, {0, 2.2f}}, 8, Shading::Flat);
        // The pool and the jet drift with the rest of the city's water.
        mesh.Push().Slot(kWater).Paint(kRiver.Shaded(1.25f), 0, 0.6f).Disc(kUp * 0.5f, 3.6f, kUp, 10);
        mesh.Paint(Color::Hex(0xD5F0FA), 0, 0.8f).Lathe({{0.1f, 2.2f}, {0.2f, 3.4f}, {0.7f, 3.6f}, {0, 4.2f}}, 6);
        mesh.Pop();
    });
}

}  // namespace tarnhill::City
