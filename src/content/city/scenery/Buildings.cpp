/*
 * Puts up shops, houses, flats, warehouses, works and towers on lots whose street side is at
 * negative z. Each Add function settles sizes, colours and seeds, then hands the scenery a lambda
 * that captures them by value and draws the building at whatever detail it is given. The lambdas
 * never touch the shared random stream: variation inside them comes from a stored seed, so a
 * building looks the same however often it is drawn. Outside them the order of the draws matters,
 * as one more or one fewer changes everything that follows from the same stream. The Draw
 * functions work in the building's own frame, or in a wall's within ForEachWall.
 */
#include "content/city/scenery/Buildings.h"

#include <array>

#include "content/city/scenery/Facades.h"
#include "content/city/scenery/Props.h"

namespace tarnhill::City {
namespace {

using namespace Colours;

// The array's size follows from the number of colours, so a palette can grow without a count to
// update.
template <class... Values>
constexpr std::array<Color, sizeof...(Values)> Palette(Values... rgb) {
    return {Color::Hex(rgb)...};
}

constexpr auto kTownWalls =
    Palette(0xE9B872, 0xC8674B, 0xF1E2C4, 0x8FB8C9, 0xE59A86, 0xA8C39A, 0xD9885A, 0xF3D27E, 0xB9A6CB, 0xEDEDE6);
// Also used for house doors, the accents of flats and warehouses, and the bands on the works'
// tanks.
constexpr auto kShopColours = Palette(0xD6423F, 0x23916A, 0x2B70C2, 0xE8892B, 0x9350A8, 0x3A5A70, 0x16A0AD);
constexpr auto kHouseWalls = Palette(0xF7EBD0, 0xF6D98B, 0xBFDDE8, 0xF3BFA8, 0xCFE3BC, 0xFAF7F0, 0xD98A6A);
constexpr auto kRoofTiles = Palette(0xC2553E, 0x5A6678, 0x9A4A3A, 0xD9784A, 0x4A7590, 0x6F5A50);
constexpr auto kFlatsWalls = Palette(0xF8EBCF, 0xF2C48F, 0xC7E0EE, 0xF2BFAE, 0xCDE3B4, 0xF5DC8E);
constexpr auto kCladding = Palette(0x8FA9BC, 0xD8D4C8, 0xB86B50, 0x7FA394, 0xC9B58C);
constexpr auto kFlowers = Palette(0xF06A8A, 0xF7C844, 0xB588E0, 0x58A846, 0x4A9A50);

// For the floors above shops and for flats; houses use 2.8 m and towers 3.6 m.
constexpr float kStorey = 3.2f;

// Gives a drawing lambda its own source of variation in place of the shared stream.
int Seed(RandomStream& random) { return random.Range(1, 1 << 20); }

// Shops -----------------------------------------------------------------------------------------------------------

constexpr float kShopHeight = 4.6f;

struct Shop {
    Vec3 size;
    Color wall, accent, tiles;
    // The seed here also decides which pane is the door and what the displays hold.
    Windows windows;
    std::string name;
    bool hasAwning = false;
    int roof = 0;  ///< 0 is gabled, 1 a mansard and anything else flat.
};

/// Goods in a row along the bottom of a shop window.
void DrawDisplay(MeshBuilder& mesh, float x, float width, int seed) {
    // A stream of its own, so the same goods appear each time this window is drawn.
    RandomStream random(seed);
    for (int item = -1; item <= 1; ++item) {
        const float height = random.Range(0.4f, 1.2f);
        mesh.Paint(random.Chance(0.5f) ? random.Pick(kTownWalls) : random.Pick(kFlowers), 0, 0.5f);
        // Items are 0.29 of the width apart and at most 0.24 wide, so they never overlap, and the
        // outer ones reach no further than 0.41 from the middle. Adding half the height stands
        // them all on a line at 0.75 m.
        DrawPatch(mesh, {x + item * width * 0.29f, 0.75f + height / 2}, {width * random.Range(0.14f, 0.24f), height},
                  3);
    }
}

// The main front has the accent colour, the door, the name and the awning; the other walls that
// get one have only a darker band with panes.
void DrawShopFront(MeshBuilder& mesh, Detail detail, float width, const Shop& shop, bool isMain) {
    DrawPatch(mesh.Paint(isMain ? shop.accent : shop.wall.Shaded(0.82f)), {0, kShopHeight / 2},
              {width - 0.5f, kShopHeight});
    // A front 9.9 m wide has three panes at a pitch of 2.83 m, centred on -2.83, 0 and 2.83. From
    // far away a single pane fills it.
    const int panes = detail == Detail::Far ? 1 : int(width / 3.2f);
    const float pitch = (width - 1.4f) / panes;
    for (int pane = 0; pane < panes; ++pane) {
        const float x = (pane - (panes - 1) / 2.f) * pitch;
        // A lone pane is never the door. The seed and the pane count are the same at middle and
        // near detail, so the door doesn't move between them.
        const bool isDoor = isMain && panes > 1 && pane == shop.windows.seed % panes;
        // The door spans 0.1 to 2.9 m and the windows 0.7 to 2.9 m, which lines up their tops.
        DrawPane(mesh, {x, isDoor ? 1.5f : 1.8f}, {isDoor ? 1.7f : pitch - 0.3f, isDoor ? 2.8f : 2.2f},
                 kGlass.Shaded(1.2f), isMain);
        if (detail != Detail::Near || !isMain) continue;
        if (isDoor) {
            DrawPatch(mesh.Paint(kTrim), {x, 1.5f}, {0.1f, 2.8f}, 3);
        } else {
            DrawDisplay(mesh, x, pitch - 0.3f, shop.windows.seed + pane);
        }
    }
    if (detail == Detail::Far || !isMain) return;
    DrawText(mesh, {0, 3.95f, -0.12f}, shop.name, 0.72f, width - 2, kTrim);
    if (shop.hasAwning) DrawAwning(mesh, detail, width - 1.2f, 3.35f, shop.accent.Shaded(1.15f));
    if (detail == Detail::Near) DrawLightPool(mesh, {0, 0.04f, -1}, 4.5f, 0.7f);
}

void DrawShop(MeshBuilder& mesh, Detail detail, const Shop& shop) {
    const Vec3 size = shop.size;
    DrawWalls(mesh.Paint(shop.wall), {}, size);
    ForEachWall(mesh, size, [&](float width, int side) {
        // A copy for each wall, because the seed, spacing and frame change with the side. The
        // shifted seed keeps the walls from matching.
        Windows windows = shop.windows;
        windows.seed += side;
        if (side != 0) windows.spacing = 4.2f;
        if (side == 2) windows.frame = kClear;
        DrawWindows(mesh, detail, width, windows);
        // The front is drawn at every detail, the two flanks only when not far, and side 2 never.
        if (side == 0 || (side != 2 && detail != Detail::Far)) DrawShopFront(mesh, detail, width, shop, side == 0);
    });
    // Stands out 12 cm from the walls all round, to mark where the shop ends and the upper floors
    // begin.
    if (detail != Detail::Far) DrawWalls(mesh.Paint(kTrim), kUp * kShopHeight, {size.x + 0.24f, 0.3f, size.z + 0.24f});
    if (shop.roof == 0) {
        DrawGabledRoof(mesh, size, 3.6f, shop.tiles, shop.wall);
    } else if (shop.roof == 1) {
        if (detail != Detail::Far) mesh.Paint(kTrim).Box(kUp * size.y, {size.x + 0.7f, 0.4f, size.z + 0.7f});
        mesh.Paint(shop.tiles).Block(kUp * size.y, {size.x, 2.6f, size.z}, Vec2{0.8f});
    } else {
        DrawFlatRoof(mesh, detail, size, kTrim, shop.windows.seed);
    }
}

// Houses ----------------------------------------------------------------------------------------------------------

struct House {
    Vec3 size;
    Color wall, tiles, door;
    Windows windows;
    int roof = 0;  ///< 0 has its ridge along the street, 1 its gable to the street, and 2 is hipped.
};

void DrawHouse(MeshBuilder& mesh, Detail detail, const House& house) {
    const Vec3 size = house.size;
    DrawWalls(mesh.Paint(house.wall), {}, size);
    if (house.roof == 2) {
        DrawHippedRoof(mesh, size, 2.8f, house.tiles);
    } else {
        // A gable to the street is the same roof turned by 90 degrees, so its x and z are swapped
        // to fit the walls again. For roof 0 the angle is 0 and nothing changes.
        mesh.Push({}, Euler(0, 90.f * house.roof, 0));
        DrawGabledRoof(mesh, house.roof == 1 ? Vec3{size.z, size.y, size.x} : size, 3.1f, house.tiles, house.wall);
        mesh.Pop();
    }
    ForEachWall(mesh, size, [&](float width, int side) {
        Windows windows = house.windows;
        windows.seed += side;
        // Three bays across the front, 3.2 m each on a wall of 10.5 m, so the middle one is in
        // line with the door.
        windows.spacing = side == 0 ? (width - 0.9f) / 3 : 3.6f;
        if (side == 2) windows.frame = kClear;
        if (side == 0 || detail != Detail::Far) DrawWindows(mesh, detail, width, windows);
        if (side == 0 && detail != Detail::Far) DrawDoor(mesh, 0, house.door);
    });
    if (detail == Detail::Far) return;
    // Starts 1 m above the walls, inside the roof, and ends 3.7 m above them, clear of a gabled
    // roof's 3.1 m.
    mesh.Paint(kBrick).Block({size.x / 4, size.y + 1, 0.8f}, {0.8f, 2.7f, 0.8f});
    if (detail != Detail::Near) return;
    const Vec3 porch{0, 0, -size.z / 2 - 0.7f};
    mesh.Paint(house.tiles).Block(porch + kUp * 2.5f, {2.8f, 0.6f, 1.5f}, {0.05f, 1});
    mesh.Paint(kTrim).BothSides([&] { mesh.Block(porch + Vec3{1.15f, 0, -0.55f}, {0.14f, 2.5f, 0.14f}); });
}

void AddGarage(Scenery& scenery, const Pose& base, Color wall, Color tiles) {
    static constexpr Vec3 kSize{4, 2.8f, 6.5f};
    AddBuilding(scenery, base, kSize, {1.5f, 2}, [=](MeshBuilder& mesh, Detail detail) {
        DrawWalls(mesh.Paint(wall), {}, kSize);
        DrawHippedRoof(mesh, kSize, 1.2f, tiles);
        if (detail == Detail::Far) return;
        // The push moves the origin to the front wall, where DrawShutter can work as it does
        // within ForEachWall; the pop has to match it.
        DrawShutter(mesh.Push({0, 0, -kSize.z / 2}), detail, 0, {3, 2.2f}, kTrim.Shaded(0.92f));
        mesh.Pop();
    });
}

/// `front` is the z of the house's front wall in the lot, `door` the x of its door and `drive` that of its garage.
void AddGarden(Scenery& scenery, const Pose& lot, Vec2 size, float front, float door, float drive,
               RandomStream& random) {
    // The lot's street edge. On a lot 30 m deep with its front wall at -8, the garden runs from
    // -15 to -8.
    const float edge = -size.y / 2;
    // Chosen here and captured, so that each detail shows the same colours.
    const Color lawn = kGrass.Shaded(random.Range(0.94f, 1.1f)), flowers = random.Pick(kFlowers);
    scenery.Lay(lot, size, [=](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Far) return;
        mesh.Slot(kPaving).Paint(lawn).Panel({0, 0, (front + edge) / 2}, {size.x, front - edge}, kUp);
        mesh.Slot(kAsphalt).Paint(kPath).Panel({door, 0, (front + edge) / 2}, {1.4f, front - edge}, kUp);
        // A metre longer than the path and shifted by half of that, to reach the garage door,
        // which stands 1 m behind the house's front wall.
        mesh.Paint(kPavement.Shaded(0.9f)).Panel({drive, 0, (front + edge) / 2 + 0.5f}, {3.4f, front - edge + 1}, kUp);
        if (detail != Detail::Near) return;
        for (float x : {-3.6f, -2.4f, 2.6f})
            DrawBush(mesh.Slot(kSolid), {door + x, 0, front - 0.9f}, 0.65f, x < -3 ? kHedge : flowers);
    });

    // Picket and hedge are listed twice, so each comes up twice as often as a wall.
    constexpr std::array kFences{FenceKind::Picket, FenceKind::Picket, FenceKind::Hedge, FenceKind::Hedge,
                                 FenceKind::Wall};
    const FenceKind fence = random.Pick(kFences);
    const float side = Sign(drive);
    const auto at = [&](float x, float z) { return Within(lot, {x, 0, z}).position; };
    // The fence leaves 2 m open for the path and stops 2 m short of the drive's middle. With the
    // door at -2 and the drive at 5, it runs from the lot's edge to -3, then from -1 to 3. `side`
    // mirrors all of this when the drive is on the left.
    AddFence(scenery, at(-side * size.x / 2, edge + 0.7f), at(door - side, edge + 0.7f), fence);
    AddFence(scenery, at(door + side, edge + 0.7f), at(drive - side * 2, edge + 0.7f), fence);
    // On the same edge of the lot whichever side the drive is on, so a row of lots gets one hedge
    // between neighbours and not two.
    AddFence(scenery, at(size.x / 2, edge + 1.2f), at(size.x / 2, size.y / 2), FenceKind::Hedge);
    const TreeKind tree = random.Chance(0.3f) ? TreeKind::Blossom : TreeKind::Round;
    if (random.Chance(0.6f)) AddTree(scenery, at(-side * (size.x / 2 - 2.4f), edge + 3.2f), tree, random);
}

// Flats and industry ----------------------------------------------------------------------------------------------

void DrawBalconies(MeshBuilder& mesh, float width, int floors, Color colour) {
    mesh.Paint(colour).BothSides([&] {
        // Starts at 1, as the ground floor has no balcony. The first is centred at 3.85 m, and a z
        // of half the depth puts its back against the wall.
        for (int floor = 1; floor < floors; ++floor)
            mesh.Box({width / 4, floor * kStorey + 0.65f, -0.7f}, {5, 1.1f, 1.4f});
    });
}

void DrawWarehouseFront(MeshBuilder& mesh, Detail detail, Vec3 size, Color accent, const std::string& firm) {
    // One door for each full 9 m, set 7.5 m apart: a front of 30 m has three, at -7.5, 0 and 7.5.
    // Below 9 m there are none.
    const int doors = int(size.x / 9);
    for (int door = 0; door < doors; ++door)
        DrawShutter(mesh, detail, (door - (doors - 1) / 2.f) * 7.5f, {4.6f, 4.4f}, kSteel);
    DrawPatch(mesh.Paint(accent), {0, size.y - 1.3f}, {size.x, 1.8f}, 2);
    if (detail != Detail::Far) DrawText(mesh, {0, size.y - 1.3f, -0.16f}, firm, 1.1f, size.x - 3, kTrim);
}

void DrawTowerShaft(MeshBuilder& mesh, Detail detail, Vec3 size, Color wall, Color glass, int seed) {
    DrawWalls(mesh.Paint(wall), {}, size);
    ForEachWall(mesh, size, [&](float width, int side) {
        // AddTower makes the height a whole number of 3.6 m floors plus 0.3 m, and that surplus
        // keeps the truncation from losing a row: 32.7 m gives 9.
        const int rows = int(size.y / 3.6f);
        const float bay = (width - 1) / 4;
        DrawWindows(mesh, std::min(detail, Detail::Middle), width,
                    {{bay - 0.5f, 2.6f}, bay, 1.9f, 3.6f, rows, glass, kClear, seed + side});
    });
    DrawFlatRoof(mesh, std::min(detail, Detail::Middle), size, wall.Shaded(1.1f), seed);
}

}  // namespace

void AddShop(Scenery& scenery, const Pose& lot, Vec2 size, const std::string& name, int floors, RandomStream& random) {
    // The 10 cm taken off the width keeps the walls of adjoining shops from coinciding. Two upper
    // floors give a height of 4.6 + 6.4 + 0.6 = 11.6 m.
    Shop shop{.size = {size.x - 0.1f, kShopHeight + floors * kStorey + 0.6f, size.y}, .name = name};
    shop.wall = random.Pick(kTownWalls);
    shop.accent = random.Pick(kShopColours);
    shop.tiles = random.Pick(kRoofTiles);
    // The rows count only the floors above the shop, so the first starts above the shop front.
    shop.windows = {.firstRow = kShopHeight + 2, .rows = floors, .seed = Seed(random)};
    if (random.Chance(0.35f)) shop.windows.size.x = 2;
    shop.hasAwning = random.Chance(0.65f);
    shop.roof = random.Range(0, 4);
    AddBuilding(scenery, lot, shop.size, {5.5f, 4},
                [shop](MeshBuilder& mesh, Detail detail) { DrawShop(mesh, detail, shop); });
}

void AddHouse(Scenery& scenery, const Pose& lot, Vec2 size, RandomStream& random) {
    constexpr float kFrontGarden = 7;
    const int floors = random.Chance(0.65f) ? 2 : 1;
    House house{.size = {random.Range(9.5f, 11.f), floors * 2.8f + 0.5f, random.Range(8.f, 9.5f)}};
    house.wall = random.Pick(kHouseWalls);
    house.tiles = random.Pick(kRoofTiles);
    house.door = random.Pick(kShopColours);
    house.windows = {
        .size = {1.2f, 1.25f}, .firstRow = 1.6f, .floorHeight = 2.8f, .rows = floors, .seed = Seed(random)};
    house.roof = random.Range(0, 3);

    const float side = random.Chance(0.5f) ? 1 : -1;
    const float front = -size.y / 2 + kFrontGarden;
    // The door is in the middle of the house, so `door` is also the x of the house itself. The
    // drive lies half the house plus half the 4 m garage further on, so that the two touch: a
    // house 10 m wide at -2 ends at 3, and the garage at 5 begins there.
    const float door = -2 * side, drive = door + side * (house.size.x / 2 + 2);
    AddBuilding(scenery, Within(lot, {door, 0, front + house.size.z / 2}), house.size, {1.6f, 4},
                [house](MeshBuilder& mesh, Detail detail) { DrawHouse(mesh, detail, house); });
    // The garage is 6.5 m deep, so its front comes 1 m behind the house's; AddGarden's drive
    // counts on this.
    AddGarage(scenery, Within(lot, {drive, 0, front + 4.25f}), house.wall, house.tiles);
    AddGarden(scenery, lot, size, front, door, drive, random);
}

void AddFlats(Scenery& scenery, const Pose& lot, Vec2 size, RandomStream& random) {
    constexpr float kLawn = 5;
    const int floors = random.Range(4, 8), seed = Seed(random);
    const Vec3 block{size.x - 5, floors * kStorey + 0.8f, size.y - kLawn};
    const Color wall = random.Pick(kFlatsWalls), accent = Lerp(random.Pick(kShopColours), kWhite, 0.25f);
    // Moved back by half the lawn, which leaves all 5 m of it in front and sets the block's rear
    // wall on the lot's edge.
    AddBuilding(scenery, Within(lot, {0, 0, kLawn / 2}), block, {2, 3}, [=](MeshBuilder& mesh, Detail detail) {
        DrawWalls(mesh.Paint(wall), {}, block);
        DrawFlatRoof(mesh, detail, block, accent, seed);
        ForEachWall(mesh, block, [&](float width, int side) {
            const Color frame = side == 2 ? kClear : kTrim;
            DrawWindows(mesh, detail, width, {{1.9f, 1.6f}, 3.6f, 2.1f, kStorey, floors, kGlass, frame, seed + side});
            if (side != 0 || detail == Detail::Far) return;
            DrawBalconies(mesh, width, floors, accent);
            DrawDoor(mesh, 0, accent);
            // Laid in the front wall's frame, from the door out to the street edge, and raised 2
            // cm above the ground.
            mesh.Paint(kPath).Panel({0, 0.02f, -kLawn / 2}, {2.4f, kLawn}, kUp);
        });
    });
    for (float side : {-1.f, 1.f}) {
        const float z = 1 - size.y / 2;
        // The two hedges leave 3.6 m open for the path, which is 2.4 m wide.
        AddFence(scenery, Within(lot, {side * 1.8f, 0, z}).position, Within(lot, {side * block.x / 2, 0, z}).position,
                 FenceKind::Hedge);
    }
    AddTree(scenery, Within(lot, {size.x / 2, 0, 2.5f - size.y / 2}).position, TreeKind::Tall, random);
}

void AddWarehouse(Scenery& scenery, const Pose& lot, Vec2 size, const std::string& firm, RandomStream& random) {
    const Vec3 hall{size.x, random.Range(7.5f, 10.f), size.y};
    const Color wall = random.Pick(kCladding), accent = random.Pick(kShopColours);
    // At least one span, since the roof's width is divided by this. A hall of 30 m has two spans
    // of 15 m, centred on -7.5 and 7.5.
    const int spans = std::max(1, int(size.x / 12)), seed = Seed(random);
    AddBuilding(scenery, lot, hall, {1.5f, 3}, [=](MeshBuilder& mesh, Detail detail) {
        DrawWalls(mesh.Paint(wall), {}, hall);
        for (int span = 0; span < spans; ++span) {
            // Turned so that the ridges run from front to back, with the roof's x and z swapped to
            // match.
            mesh.Push({(span - (spans - 1) / 2.f) * hall.x / spans, 0, 0}, Euler(0, 90, 0));
            DrawGabledRoof(mesh, {hall.z, hall.y, hall.x / spans}, 2.2f, kFlatRoof.Shaded(1.1f), wall);
            mesh.Pop();
        }
        ForEachWall(mesh, hall, [&](float width, int side) {
            // The front has doors and a name in place of the plinth and the high windows of the
            // other walls.
            if (side == 0) return DrawWarehouseFront(mesh, detail, hall, accent, firm);
            DrawPatch(mesh.Paint(kConcrete), {0, 0.8f}, {width, 1.6f});
            DrawWindows(mesh, detail, width, {{3, 1.3f}, 4.2f, hall.y - 2.2f, 0, 1, kGlass, kTrim, seed + side});
        });
    });
}

void AddWorks(Scenery& scenery, const Pose& lot, Vec2 size, RandomStream& random) {
    // Each tank gets half the lot's width, less 1.5 m all round: on a lot of 40 by 30 m the radius
    // is 8.5 m, with 3 m between the tanks. The lot must be more than 6 m wide and 3 m deep for
    // the radius to be positive.
    const float radius = std::min(size.x / 4, size.y / 2) - 1.5f, height = random.Range(8.f, 13.f);
    const Color band = random.Pick(kShopColours);
    for (float side : {-1.f, 1.f}) {
        const Pose base = Within(lot, {side * size.x / 4, 0, 0});
        scenery.AddPostSolid(base.position, radius * 0.85f, height);
        scenery.Place(base, {2 * radius + 1, height + 2, 2 * radius + 1}, [=](MeshBuilder& mesh, Detail detail) {
            const int sides = detail == Detail::Far ? 8 : 14;
            // The body, a 2 m band and a shallow cone share their edge radii and heights, so they
            // close up without gaps. The tip, at `height + 1.5`, stays within the height given to
            // Place.
            mesh.Paint(kTrim).Lathe({{radius, 0}, {radius, height - 2}}, sides);
            mesh.Paint(band).Lathe({{radius, height - 2}, {radius, height}}, sides);
            mesh.Paint(kSteel).Lathe({{radius, height}, {0, height + 1.5f}}, sides);
        });
    }
    const Pose chimney = Within(lot, {0, 0, size.y / 2 - 2});
    // Only the lowest 10 m of the 32 m chimney are solid.
    scenery.AddPostSolid(chimney.position, 1.4f, 10);
    scenery.Place(chimney, {4, 33, 4}, [](MeshBuilder& mesh, Detail) {
        for (int ring = 0; ring < 5; ++ring) {
            // Each ring begins at the radius where the one below ended: 1.6 to 1.46 m for the
            // first, down to 0.9 m at the top of the fifth.
            mesh.Paint(ring % 2 ? kTrim : kRed)
                .Lathe({{1.6f - 0.14f * ring, 6.4f * ring}, {1.46f - 0.14f * ring, 6.4f * (ring + 1)}}, 8);
        }
    });
}

void AddTower(Scenery& scenery, const Pose& lot, Vec2 size, int floors, Color wall, Color glass) {
    constexpr float kLobby = 5.4f;
    // A quarter of the floors, rounded down, go into the narrower upper part: 12 floors make 9 in
    // the shaft and 3 on top.
    const int topFloors = floors / 4;
    const Vec3 shaft{size.x, (floors - topFloors) * 3.6f + 0.3f, size.y};
    const Vec3 top{size.x * 0.72f, topFloors * 3.6f + 0.3f, size.y * 0.72f};
    // The size covers the lobby and the shaft alone. The mast's tip is `top.y + 10.5` above that,
    // which the `top.y + 12` allows for.
    AddBuilding(scenery, lot, shaft + kUp * kLobby, {2, top.y + 12}, [=](MeshBuilder& mesh, Detail detail) {
        DrawWalls(mesh.Paint(wall.Shaded(0.8f)), {}, {size.x, kLobby, size.y});
        // Nothing has been pushed yet, so these panes start at the ground; the shaft serves only
        // for its footprint, which the lobby shares.
        ForEachWall(mesh, shaft, [&](float width, int) {
            for (int pane = -2; pane <= 2; ++pane)
                DrawPane(mesh, {pane * (width - 1) / 5, 2.4f}, {width / 5 - 0.9f, 3.8f}, glass, true);
        });
        mesh.Paint(kTrim).Box(kUp * (kLobby - 0.3f), {size.x + 2.4f, 0.5f, size.y + 2.4f});
        DrawTowerShaft(mesh.Push(kUp * kLobby), detail, shaft, wall, glass, floors);
        // This push adds to the one before, so the upper part starts at the lobby's height plus
        // the shaft's plus 0.5 m. The mast and its light are drawn in the same frame, and the two
        // pops at the end undo both. The other seed gives the upper windows a pattern of their
        // own.
        DrawTowerShaft(mesh.Push(kUp * (shaft.y + 0.5f)), detail, top, wall, glass, floors + 40);
        mesh.Paint(kSteel).Lathe({{0.35f, top.y}, {0.08f, top.y + 10}}, 4);
        mesh.Slot(kHalo).Paint(kRed).Halo(kUp * (top.y + 10), 1.6f).Pop().Pop();
    });
}

}  // namespace tarnhill::City
