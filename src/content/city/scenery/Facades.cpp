/*
 * Draws the parts of a building's outside as flat layers and simple solids. Wall parts are drawn
 * in the frame of one wall, which ForEachWall sets up, and go through DrawPatch, whose layers set
 * what covers what; roofs are drawn in the frame of the building. Most parts drop their small
 * pieces as the detail falls. AddBuilding wraps the finished model and hands it to the scenery.
 */
#include "content/city/scenery/Facades.h"

#include "content/city/scenery/Props.h"

namespace tarnhill::City {
namespace {

// The gap between layers, which keeps patches in the same place on a wall from flickering through
// each other.
constexpr float kLayerDepth = 0.05f;
constexpr float kEaves = 0.5f;
// The chance of light for each pane, or for a whole row when seen from afar.
constexpr float kLitShare = 0.45f;

/// From afar a row of windows is a few long panes.
void DrawWindowBands(MeshBuilder& mesh, float length, const Windows& windows, RandomStream& random) {
    // Lowers the band to make up for the wall between the windows that it now covers. The default
    // windows, 1.3 m wide and 3 m apart, give 1.25 * 1.3 / 3 = 0.54, so a band is 0.92 m high
    // instead of 1.7 m.
    const float height = windows.size.y * std::min(1.f, 1.25f * windows.size.x / windows.spacing);
    for (int row = 0; row < windows.rows; ++row) {
        DrawPane(mesh, {0, windows.firstRow + row * windows.floorHeight}, {length, height}, windows.glass,
                 random.Chance(kLitShare));
    }
}

}  // namespace

void DrawPatch(MeshBuilder& mesh, Vec2 middle, Vec2 size, int layer) {
    // The front of a wall is towards -z, so a higher layer has a lower z: layer 1 lies at -0.05
    // and layer 4 at -0.2.
    mesh.Panel(Vec3(middle, -kLayerDepth * layer), size, -kForward);
}

void DrawPane(MeshBuilder& mesh, Vec2 middle, Vec2 size, Color glass, bool isLit) {
    if (isLit) {
        // The tint comes from the position, not from a random stream, so neighbours differ without
        // using up a draw.
        const Color light =
            Lerp(Color::Hex(0xFFC566), Color::Hex(0xFFEDBD), Repeat(middle.x * 0.73f + middle.y * 0.41f, 1));
        // Lies at layer 2.6, in front of the glass at 2 and behind the glazing bar at 3. Push and
        // Pop keep the slot and paint from reaching the glass.
        mesh.Push()
            .Slot(kLitWindow)
            .Paint(light.WithAlpha(0.88f))
            .Panel(Vec3(middle, -2.6f * kLayerDepth), size, -kForward)
            .Pop();
    }
    // Must come after the light, because the code below recolours the last four vertices of the
    // mesh and these have to be the glass.
    DrawPatch(mesh.Paint(glass), middle, size, 2);
    // Lighter at the top, as if it mirrored the sky.
    std::vector<Vertex>& vertices = mesh.Data().vertices;
    // Two opposite corners of the pane, one at the top and one at the bottom, average to its
    // middle whichever comes first.
    const float height = (vertices.end()[-1].position.y + vertices.end()[-3].position.y) / 2;
    for (auto vertex = vertices.end() - 4; vertex != vertices.end(); ++vertex) {
        vertex->color = vertex->position.y > height ? Lerp(glass, Color::Hex(0xC4E4F5), 0.4f) : glass.Shaded(0.8f);
    }
}

void DrawWindows(MeshBuilder& mesh, Detail detail, float wallWidth, const Windows& windows) {
    // Leaves 0.8 m of wall free and rounds down: a wall of 10 m with windows 3 m apart has room
    // for 9.2 / 3, so 3 columns. A narrower wall still gets one.
    const int columns = std::max(1, int((wallWidth - 0.8f) / windows.spacing));
    RandomStream random(windows.seed);
    if (detail == Detail::Far) {
        // Reaches from the outer edge of the first window to that of the last: 7.3 m for 3 columns
        // of the default size.
        return DrawWindowBands(mesh, (columns - 1) * windows.spacing + windows.size.x, windows, random);
    }
    for (int row = 0; row < windows.rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 middle{(column - (columns - 1) / 2.f) * windows.spacing,
                              windows.firstRow + row * windows.floorHeight};
            // The draw comes before the test of the detail, so the same windows are lit at every
            // level but Far, which draws once a row.
            DrawPane(mesh, middle, windows.size, windows.glass, random.Chance(kLitShare));
            if (detail != Detail::Near || windows.frame.a == 0) continue;
            // The frame is drawn later but lies on layer 1, behind the glass, and shows only round
            // its edge. Shifted down, it is broader below, like a sill.
            DrawPatch(mesh.Paint(windows.frame), middle - Vec2{0, 0.04f}, windows.size + Vec2{0.3f, 0.4f});
            DrawPatch(mesh, middle, {0.08f, windows.size.y}, 3);
        }
    }
}

void DrawDoor(MeshBuilder& mesh, float x, Color colour) {
    // The surround and the door take layers 3 and 4, so they cover a window pane in the same
    // place. Both start at the ground.
    DrawPatch(mesh.Paint(Colours::kTrim), {x, 1.2f}, {1.5f, 2.4f}, 3);
    DrawPatch(mesh.Paint(colour), {x, 1.1f}, {1.15f, 2.2f}, 4);
}

void DrawShutter(MeshBuilder& mesh, Detail detail, float x, Vec2 size, Color colour) {
    DrawPatch(mesh.Paint(colour), {x, size.y / 2}, size, 2);
    if (detail != Detail::Near) return;
    // Goes 0.2 m out at each side and at the top, and ends level with the ground below.
    DrawPatch(mesh.Paint(Colours::kTrim), {x, size.y / 2 + 0.1f}, size + Vec2{0.4f, 0.2f});
    mesh.Paint(colour.Shaded(0.82f));
    // A shutter 3 m high gets slats at 0.6, 1.2, 1.8 and 2.4 m; the limit keeps them off the top
    // edge.
    for (float y = 0.6f; y < size.y - 0.2f; y += 0.6f) DrawPatch(mesh, {x, y}, {size.x, 0.07f}, 3);
}

void DrawAwning(MeshBuilder& mesh, Detail detail, float width, float height, Color colour) {
    constexpr float kReach = 1.5f, kDrop = 0.65f, kValance = 0.25f;
    // Setting the lowest bit makes the number odd, so both outer stripes have the main colour: 6 m
    // gives 6, then 7 stripes.
    const int stripes = detail == Detail::Near ? int(width / 0.9f) | 1 : 1;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const float left = width * (float(stripe) / stripes - 0.5f), right = left + width / stripes;
        mesh.Paint(stripe % 2 ? Colours::kTrim : colour);
        mesh.Quad({left, height - kDrop, -kReach}, {left, height, 0}, {right, height, 0},
                  {right, height - kDrop, -kReach});
        mesh.Panel({(left + right) / 2, height - kDrop - kValance / 2, -kReach}, {right - left, kValance}, -kForward);
    }
    mesh.Paint(colour).BothSides([&] {
        // Two triangles close the four-cornered end between the slope, the wall and the lower edge
        // of the valance.
        mesh.Triangle({width / 2, height - kDrop - kValance, -kReach}, {width / 2, height - kDrop, -kReach},
                      {width / 2, height, 0});
        mesh.Triangle({width / 2, height - kDrop - kValance, -kReach}, {width / 2, height, 0},
                      {width / 2, height - kDrop - kValance, 0});
    });
}

void DrawWalls(MeshBuilder& mesh, Vec3 base, Vec3 size) {
    mesh.Push(base);
    ForEachWall(mesh, size, [&](float width, int) { mesh.Panel({0, size.y / 2, 0}, {width, size.y}, -kForward); });
    mesh.Pop();
}

void DrawFlatRoof(MeshBuilder& mesh, Detail detail, Vec3 size, Color cornice, int seed) {
    constexpr float kCornice = 0.55f;
    // Far off, the roof lies straight on the walls, with no cornice.
    if (detail == Detail::Far) return void(mesh.Paint(Colours::kFlatRoof).Panel(kUp * size.y, {size.x, size.z}, kUp));
    mesh.Paint(cornice).Box(kUp * (size.y + kCornice / 2), {size.x + 0.6f, kCornice, size.z + 0.6f});
    // Lifted 0.05 m off the top of the cornice box, which would otherwise lie in the same plane.
    mesh.Paint(Colours::kFlatRoof).Panel(kUp * (size.y + kCornice + 0.05f), {size.x - 0.6f, size.z - 0.6f}, kUp);
    RandomStream random(seed);
    const Vec3 spot{random.Range(-0.25f, 0.25f) * size.x, size.y + kCornice, random.Range(-0.25f, 0.25f) * size.z};
    mesh.Paint(Colours::kConcrete).Block(spot, {3, random.Range(1.2f, 2.4f), 2.4f});
}

void DrawGabledRoof(MeshBuilder& mesh, Vec3 size, float rise, Color tiles, Color gable) {
    const float x = size.x / 2 + kEaves, z = size.z / 2 + kEaves, ridge = size.y + rise;
    // Continues the slope past the wall, so the tiles pass exactly over its top edge. With a depth
    // of 10 m and a rise of 3 m the eaves hang 0.5 * 3 / 5 = 0.3 m below it.
    const float eaves = size.y - kEaves * rise / (size.z / 2);
    for (float heading : {0.f, 180.f}) {
        mesh.Push({}, Euler(0, heading, 0));
        mesh.Paint(tiles).Quad({-x, eaves, -z}, {-x, ridge, 0}, {x, ridge, 0}, {x, eaves, -z});
        // The same corners in reverse order face the other way and form the underside, seen below
        // the eaves.
        mesh.Paint(Colours::kTrim.Shaded(0.8f)).Quad({x, eaves, -z}, {x, ridge, 0}, {-x, ridge, 0}, {-x, eaves, -z});
        mesh.Paint(gable).Triangle({size.x / 2, size.y, -size.z / 2}, {size.x / 2, ridge, 0},
                                   {size.x / 2, size.y, size.z / 2});
        mesh.Pop();
    }
}

void DrawHippedRoof(MeshBuilder& mesh, Vec3 size, float rise, Color tiles) {
    const Vec2 plan = Vec2{size.x, size.z} + 2 * kEaves;
    // Taking the same length off both sides leaves a ridge as the top of the block. Walls of 10 by
    // 8 m give a plan of 11 by 9 and a top of 2.05 by 0.05; a square plan ends almost in a point.
    const float inset = std::min(plan.x, plan.y) - 0.05f;
    mesh.Paint(tiles).Block(kUp * size.y, {plan.x, rise, plan.y}, (plan - inset) / plan);
    mesh.Paint(Colours::kTrim).Panel(kUp * size.y, plan, -kUp);
}

void DrawClock(MeshBuilder& mesh, float height, float radius) {
    // Rim, face and hands lie at -0.08, -0.14 and -0.2, so each covers the one before.
    mesh.Paint(Colours::kIron).Disc({0, height, -0.08f}, radius * 1.15f, -kForward);
    mesh.Paint(Colours::kTrim, 0, 1).Disc({0, height, -0.14f}, radius, -kForward);
    DrawPatch(mesh.Paint(Colours::kIron), {0, height + radius * 0.36f}, Vec2{0.12f, 0.84f} * radius, 4);
    DrawPatch(mesh, {radius * 0.25f, height}, Vec2{0.6f, 0.12f} * radius, 4);
}

void AddBuilding(Scenery& scenery, const Pose& base, Vec3 size, Vec2 reach, Model model) {
    // The reach counts on both sides of the plan but only once in height: walls of 12 by 9 by 10 m
    // with a reach of 1 and 3 give 14 by 12 by 12.
    const Vec3 extent = size + Vec3{2 * reach.x, reach.y, 2 * reach.x};
    scenery.PlaceBuilding(base, size, extent, [size, model = std::move(model)](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Near) DrawContactShade(mesh, {}, {size.x, size.z});
        model(mesh, detail);
    });
}

}  // namespace tarnhill::City
