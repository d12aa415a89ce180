/*
 * Builds the props of a course from simple shapes and finds them by name. PropKind::Read looks a
 * name up in kKinds, whose entry joins a solid box and a pitch to a draw function; the caller then
 * runs that function with a mesh builder, a detail and a variant. The functions share no state:
 * what differs from one prop to the next is worked out from the variant, so a row looks the same
 * whenever it is drawn again. Paint holds for the shapes that follow until the next Paint, so the
 * order of calls within a function matters.
 */
#include "content/levels/obstacles/PropKinds.h"

#include <array>

#include "content/cars/SimpleCar.h"
#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Props.h"
#include "engine/core/Polyline.h"

namespace tarnhill {
namespace {

using namespace City::Colours;
using City::Detail;

constexpr Color kOrange = Color::Hex(0xFF6A1A);
constexpr Color kRubber = Color::Hex(0x2A2C31);
constexpr Color kStraw = Color::Hex(0xE9C35A);
constexpr Color kSnow = Color::Hex(0xF2F7FF);
// Bright draws from this list by seed, so adding or reordering colours changes what existing
// variants look like.
constexpr std::array kBrights{Color::Hex(0xD2523C), Color::Hex(0x2F77BC), Color::Hex(0xEFA92F),
                              Color::Hex(0x3D9B6B), Color::Hex(0x8B4A7C), Color::Hex(0x35A7B5)};
constexpr float kReflective = 0.45f;

// The stream starts afresh from the variant, so repeated calls within one prop agree, as the
// stripes of a stall need.
Color Bright(int variant) { return RandomStream(variant).Pick(kBrights); }
// The factor lies between 0.9 and 1.08, enough to tell neighbours in a row apart.
Color Weathered(Color colour, int variant) { return colour.Shaded(RandomStream(variant).Range(0.9f, 1.08f)); }

// Barriers --------------------------------------------------------------------------------------------------------

void Cone(MeshBuilder& mesh, Detail, int) {
    mesh.Paint(kOrange.Shaded(0.8f)).Block({}, {0.44f, 0.06f, 0.44f});
    // Profile points are radius and height. The orange parts stop at 0.34 and start again at 0.52,
    // and the white band below fills that gap with the same radii.
    mesh.Paint(kOrange, 0, 0.2f).Lathe({{0.19f, 0.06f}, {0.13f, 0.34f}}, 6).Lathe({{0.092f, 0.52f}, {0.02f, 0.78f}}, 6);
    mesh.Paint(kWhite, 0, 0.6f).Lathe({{0.13f, 0.34f}, {0.092f, 0.52f}}, 6);
}

void Barrier(MeshBuilder& mesh, Detail, int variant) {
    // The last argument scales the top against the foot: 0.5 narrows by 0.55 to 0.275, where the
    // 0.27 wide upper part takes over. Odd and even variants make a row alternate in colour.
    mesh.Paint(variant % 2 ? kTrim : kRed, 0.2f, kReflective).Block({}, {0.5f, 0.3f, 1.5f}, {0.55f, 1});
    mesh.Block(kUp * 0.3f, {0.27f, 0.55f, 1.5f}, {0.7f, 0.92f});
}

void ConcreteBlock(MeshBuilder& mesh, Detail, int variant) {
    // The widths follow from the tapers: 0.6 × 0.55 gives the 0.33 of the middle part, and 0.33 ×
    // 0.85 the 0.28 of the painted cap.
    mesh.Paint(Weathered(kConcrete, variant), 0, 0.15f).Block({}, {0.6f, 0.3f, 1.9f}, {0.55f, 1});
    mesh.Block(kUp * 0.3f, {0.33f, 0.35f, 1.9f}, {0.85f, 1});
    mesh.Paint(variant % 2 ? kRubber : kYellowPaint, 0, kReflective).Block(kUp * 0.65f, {0.28f, 0.2f, 1.9f});
}

void Barrel(MeshBuilder& mesh, Detail, int variant) {
    // The colour changes every three barrels: variants 0 to 2 are orange, 3 to 5 blue.
    const Color colour = variant / 3 % 2 ? kBlue : kOrange;
    mesh.Paint(colour, 0.3f, 0.2f).Lathe({{0.34f, 0}, {0.34f, 0.4f}}, 8).Lathe({{0.34f, 0.62f}, {0.34f, 1}}, 8);
    mesh.Paint(colour.Shaded(0.75f)).Disc(kUp, 0.34f, kUp, 8);
    mesh.Paint(kWhite, 0, kReflective).Lathe({{0.34f, 0.4f}, {0.34f, 0.62f}}, 8);
}

void Tyres(MeshBuilder& mesh, Detail detail, int variant) {
    mesh.Paint(variant / 2 % 2 ? kTrim : kRed, 0, 0.2f);
    // Away from Near, one cube in the colour just set stands for the whole stack.
    if (detail != Detail::Near) return void(mesh.Block({}, Vec3{0.7f}));
    mesh.Lathe({{0.36f, 0.36f}, {0.42f, 0.6f}, {0.27f, 0.74f}}, 6);
    // At height 0.72 the ring above has narrowed to about 0.29, so a disc of radius 0.3 closes it
    // without a gap.
    mesh.Paint(kRubber).Lathe({{0.42f, 0}, {0.38f, 0.38f}}, 6).Disc(kUp * 0.72f, 0.3f, kUp, 6);
}

void Bale(MeshBuilder& mesh, Detail, int variant) {
    mesh.Paint(Weathered(kStraw, variant)).Block({}, {0.8f, 0.7f, 1.4f}, {0.9f, 0.94f});
    mesh.Paint(kWood);
    // The bands are 0.02 larger than the bale in width and height, or they would be buried in it.
    for (float z : {-0.35f, 0.35f}) mesh.Block({0, 0, z}, {0.82f, 0.72f, 0.05f}, {0.9f, 1});
    if (variant % 7 == 3) mesh.Paint(kStraw.Shaded(1.06f)).Block(kUp * 0.7f, {0.7f, 0.6f, 1.2f}, {0.9f, 0.94f});
}

void Hedge(MeshBuilder& mesh, Detail, int variant) {
    const Color leaves = Weathered(kHedge, variant);
    mesh.Paint(leaves).Block({}, {1, 1.45f, 1.9f});
    // Hedges are 1.9 long but stand 1.7 apart in a row, so they overlap. The steps of 0.02 keep
    // the tops of neighbours out of one plane.
    mesh.Paint(leaves.Shaded(1.2f)).Block(kUp * 1.45f, {1, 0.25f + 0.02f * (variant % 3), 1.9f}, {0.65f, 0.95f});
    // Every sixth hedge has a bush: green for variants 0 and 12, pink for 6 and 18.
    if (variant % 6 == 0) City::DrawBush(mesh, kUp * 1.6f, 0.42f, Color::Hex(variant % 12 ? 0xF27A9A : 0x6DB844));
}

void BrickWall(MeshBuilder& mesh, Detail, int variant) {
    const Color brick = Weathered(kBrick, variant);
    mesh.Paint(brick, 0, 0.15f).Block({}, {0.4f, 2.1f, 1.9f});
    // The 0.01 step serves the same end as the one on the hedges, since walls 1.9 long stand 1.8
    // apart.
    mesh.Paint(kStone, 0, 0.2f).Block(kUp * 2.1f, {0.5f, 0.12f + 0.01f * (variant % 2), 1.9f});
    mesh.Paint(brick.Shaded(0.82f), 0, 0.15f).Block({}, {0.5f, 2.4f, 0.4f});
    // At 0.43 thick in a wall of 0.4, the panel shows 0.015 on both faces. It spans 0.275 to 0.825
    // along z, clear of the pillar, which ends at 0.2.
    if (variant % 5 == 2) mesh.Paint(Bright(variant), 0, 0.4f).Box({0, 1.3f, 0.55f}, {0.43f, 0.8f, 0.55f});
    // Only every eleventh wall goes on to carry a lamp, which stands on the pillar's top at 2.4.
    if (variant % 11 != 0) return;
    mesh.Paint(kLampLight, 0, 1).Block(kUp * 2.4f, Vec3{0.28f}, Vec2{1.3f});
    City::DrawLightPool(mesh, kUp * 0.04f, 6, 1.2f);
    mesh.Slot(City::kHalo).Paint(kLampLight).Halo(kUp * 2.55f, 0.9f);
}

void SnowBank(MeshBuilder& mesh, Detail, int variant) {
    // The ellipsoid is centred on the ground, so its upper half forms the bank. It is 2.5 long
    // against a pitch of 1.8, which joins a row into one ridge.
    mesh.Paint(kSnow).Sphere({}, {0.62f, 0.75f + 0.08f * (variant % 3), 1.25f}, 6, Shading::Flat);
    if (variant % 2) mesh.Paint(kOrange, 0, kReflective).Block({}, {0.08f, 1.7f, 0.08f});
}

void Rock(MeshBuilder& mesh, Detail, int variant) {
    RandomStream random(variant);
    mesh.Paint(Weathered(kRock, variant).Shaded(0.85f));
    mesh.Push({}, Euler(0, random.Range(0.f, 360.f), 0), {0.75f, random.Range(0.7f, 1.7f), 0.75f});
    // The profile starts below the origin, so the rock's foot is sunk into the ground. Pop has to
    // match the Push above, or whatever is drawn next would be turned and scaled too.
    mesh.Lathe({{0.85f, -0.1f}, {1, 0.4f}, {0.6f, 0.9f}, {0, 1}}, 5, Shading::Flat).Pop();
}

// Goods -----------------------------------------------------------------------------------------------------------

void Crates(MeshBuilder& mesh, Detail detail, int variant) {
    const Color wood = Weathered(kWood.Shaded(1.4f), variant);
    // The comparison counts as 0 or 1, so there is one crate, or two when the variant leaves 1 on
    // division by 3.
    for (int tier = 0; tier <= (variant % 3 == 1); ++tier) {
        const Vec3 base = kUp * (1.1f * tier);
        mesh.Paint(wood, 0, 0.1f).Block(base, {1.14f, 1.1f, 1.14f});
        if (detail != Detail::Near) continue;
        mesh.Paint(wood.Shaded(0.75f)).Block(base, {1.2f, 0.15f, 1.2f}).Block(base + kUp * 0.92f, {1.2f, 0.15f, 1.2f});
        // A slanting brace between the two bands. Its width of 1.18 lies between the crate's 1.14
        // and the bands' 1.2, so it shows on both sides without standing out past the bands.
        mesh.Beam(base + Vec3{0, 0.15f, -0.48f}, base + Vec3{0, 0.92f, 0.48f}, {1.18f, 0.13f});
    }
}

void BrickPallet(MeshBuilder& mesh, Detail, int variant) {
    mesh.Paint(kWood.Shaded(1.3f)).Block({}, {1.3f, 0.15f, 1.3f});
    // Three to five courses, each 0.28 high in a step of 0.3, which leaves a thin joint between
    // them.
    for (int course = 0; course < 3 + variant % 3; ++course) {
        mesh.Paint(Weathered(kBrick, variant + course)).Block(kUp * (0.15f + 0.3f * course), {1.2f, 0.28f, 1.2f});
    }
}

void ContainerStack(MeshBuilder& mesh, Detail detail, int variant) {
    for (int tier = 0; tier < 2 + variant % 2; ++tier) {
        // A stack has at most three tiers, so multiplying by 3 gives each container its own
        // number: variant 1 uses 3 to 5, variant 2 uses 6 and 7.
        DrawContainer(mesh.Push(kUp * (2.4f * tier)), detail, 3 * variant + tier);
        mesh.Pop();
    }
}

void Skip(MeshBuilder& mesh, Detail, int variant) {
    // The sides lean outwards: 0.85 by 1.6 at the foot becomes about 0.95 by 1.8 at the rim, which
    // is the size of the solid box.
    mesh.Paint(variant % 2 ? kGreen : kBlue, 0, 0.25f).Block(kUp * 0.12f, {0.85f, 1, 1.6f}, Vec2{1.12f});
    mesh.Paint(kRubber).Block(kUp * 1.12f, {1, 0.16f, 1.85f}, {0.6f, 0.95f}).Block({}, {0.7f, 0.12f, 1.3f});
}

// Fair and market -------------------------------------------------------------------------------------------------

void Stall(MeshBuilder& mesh, Detail detail, int variant) {
    constexpr int kStripes = 6;
    constexpr float kStripe = 2.7f / kStripes;
    mesh.Paint(kWood.Shaded(1.25f)).Block({}, {1.5f, 0.8f, 2.6f}).Paint(kTrim).BothSides([&] {
        for (float z : {-1.25f, 1.25f}) mesh.Block({0.7f, 0.8f, z}, {0.07f, 1.25f, 0.07f});
    });
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // Centres the stripes on the stall: with six of 0.45, the first lies at -1.125 and the
        // last at 1.125. Dividing by 2.f keeps the half.
        const float z = (stripe - (kStripes - 1) / 2.f) * kStripe;
        mesh.Paint(stripe % 2 ? kTrim : Bright(variant)).Block({0, 2, z}, {1.7f, 0.45f, kStripe}, {0.05f, 1});
        // Goods lie under the even stripes only, which makes three trays. The shift of 0.2 below
        // brings the three back to about the middle of the counter.
        if (detail != Detail::Near || stripe % 2) continue;
        // Stripe stays below 7, so no two trays share a seed, even between neighbouring stalls.
        mesh.Paint(Bright(variant * 7 + stripe).Shaded(1.2f))
            .Block({0, 0.8f, z + 0.2f}, {1.3f, 0.22f, 0.7f}, Vec2{0.8f});
    }
}

void Tent(MeshBuilder& mesh, Detail, int variant) {
    constexpr int kPanels = 12;
    // A point on the edge between two panels. Panel 12 comes out at 360 degrees, the same
    // direction as panel 0, which closes the ring; an even number of panels also keeps the colours
    // alternating there.
    const auto rim = [](int panel, float radius, float y) {
        return HeadingDirection(360.f * panel / kPanels) * radius + kUp * y;
    };
    for (int panel = 0; panel < kPanels; ++panel) {
        mesh.Paint(panel % 2 ? kTrim : Bright(variant), 0, 0.3f);
        mesh.Quad(rim(panel + 1, 2.8f, 0), rim(panel + 1, 2.8f, 2.3f), rim(panel, 2.8f, 2.3f), rim(panel, 2.8f, 0));
        // The eaves reach further out and lower than the top of the wall. Above the wall the roof
        // is at about 2.43, so the wall's edge at 2.3 is covered.
        mesh.Triangle(rim(panel + 1, 3.1f, 2.2f), kUp * 4.6f, rim(panel, 3.1f, 2.2f));
    }
    mesh.Paint(kYellowPaint).Block(kUp * 4.4f, {0.07f, 1.1f, 0.07f}).Block({0.4f, 5.05f, 0}, {0.8f, 0.4f, 0.04f});
}

void Grandstand(MeshBuilder& mesh, Detail detail, int variant) {
    for (int row = 0; row < 4; ++row) {
        // Rows climb towards positive x, from 0.6 high at -1.5 to 2.4 high at 1.5.
        const float x = row - 1.5f, height = 0.6f * (row + 1);
        mesh.Paint(kConcrete).Block({x, 0, 0}, {1, height, 8});
        for (int seat = 0; seat < 8 && detail != Detail::Far; ++seat) {
            // The row is added to the variant, so a row has one colour, and the next stand shows
            // the same colours one row lower.
            mesh.Paint(Bright(variant + row)).Block({x + 0.1f, height, seat - 3.5f}, {0.5f, 0.35f, 0.7f}, Vec2{0.8f});
        }
    }
    mesh.Paint(kSteel).Block({1.9f, 0, -3.8f}, {0.15f, 5, 0.15f}).Block({1.9f, 0, 3.8f}, {0.15f, 5, 0.15f});
    mesh.Paint(kRed).Beam({2.1f, 4.9f, 0}, {-1.9f, 5.5f, 0}, {8.2f, 0.12f});
}

void Banner(MeshBuilder& mesh, Detail, int variant) {
    mesh.Paint(kTrim).Block({}, {0.09f, 4.4f, 0.09f});
    // The cloth is 0.75 wide around 0.42, so it begins at 0.045, exactly the face of the pole.
    mesh.Paint(Bright(variant).Shaded(1.15f), 0, 0.4f).Block({0.42f, 1.5f, 0}, {0.75f, 2.8f, 0.04f});
    mesh.Paint(kWhite, 0, 0.4f).Block({0.42f, 3.3f, 0}, {0.77f, 0.35f, 0.06f});
}

void Floodlight(MeshBuilder& mesh, Detail, int) {
    mesh.Paint(kSteel).Block({}, {0.4f, 9, 0.4f}, Vec2{0.45f}).Paint(kIron).Box(kUp * 9.3f, {0.3f, 0.9f, 2.2f});
    for (float z : {-0.7f, 0.f, 0.7f}) mesh.Paint(kWhite, 0, 1).Box({0, 9.3f, z}, {0.4f, 0.55f, 0.5f});
    City::DrawLightPool(mesh, kUp * 0.04f, 19, 0.9f);
    mesh.Slot(City::kHalo).Paint(kLampLight).Halo(kUp * 9.3f, 2.6f);
}

// Scenery ---------------------------------------------------------------------------------------------------------

void Pine(MeshBuilder& mesh, Detail, int variant) {
    // The push scales the whole tree by 0.85 to 1.21; the heights below are before scaling.
    mesh.Push({}, {}, Vec3{0.85f + 0.12f * (variant % 4)}).Paint(kWood).Block({}, {0.35f, 1, 0.35f});
    for (int tier = 0; tier < 3; ++tier) {
        mesh.Paint(Color::Hex(0x2F7D4F).Shaded(0.9f + 0.12f * tier));
        // Each skirt begins below the tip of the one before: they run from 0.8 to 3.2, 2 to 4.1
        // and 3.2 to 5.
        mesh.Lathe({{1.5f - 0.35f * tier, 0.8f + 1.2f * tier}, {0, 3.2f + 0.9f * tier}}, 6, Shading::Flat);
    }
    mesh.Pop();
}

void Snowman(MeshBuilder& mesh, Detail, int variant) {
    mesh.Paint(kSnow).Sphere(kUp * 0.5f, Vec3{0.65f}, 7).Sphere(kUp * 1.3f, Vec3{0.45f}, 7);
    // The head still has the snow paint from the line above. The scarf lies at 1.67, where head
    // and chest overlap between 1.6 and 1.75.
    mesh.Sphere(kUp * 1.9f, Vec3{0.3f}, 7).Paint(Bright(variant)).Torus(kUp * 1.67f, 0.27f, 0.08f, 7, 3);
    mesh.Paint(kOrange).Cone({0, 1.9f, 0.25f}, {0, 1.9f, 0.6f}, 0.06f, 0, 4);
    mesh.Paint(kRubber).Lathe({{0.36f, 2.12f}, {0.2f, 2.14f}, {0.2f, 2.5f}, {0, 2.5f}}, 7, Shading::Flat);
}

void Tenement(MeshBuilder& mesh, Detail, int variant) {
    const int storeys = 2 + variant % 3;
    const float height = 2.8f * storeys;
    mesh.Paint(Weathered(variant % 2 ? kBrick : kStone, variant), 0, 0.1f).Block({}, {6, height, 6});
    mesh.Paint(kIron).Block(kUp * height, {6.4f, 1.6f, 6.4f}, {0.05f, 1});
    RandomStream random(variant);
    // Eight windows to a storey: the remainder by 4 picks the wall, the next bit the left or right
    // place on it, and the quotient by 8 the storey. Window 13 is on the second wall, at +1.4, one
    // storey up with its middle at 4.4.
    for (int window = 0; window < 8 * storeys; ++window) {
        const Vec3 out = HeadingDirection(90.f * (window % 4));
        const Vec3 middle = out * 3.03f + RightOf(out) * (window / 4 % 2 ? 1.4f : -1.4f);
        const bool isLit = random.Chance(0.5f);
        // As a number, isLit is 1 or 0, so only lit windows glow.
        mesh.Paint(isLit ? kLampLight : kGlass, 0.5f, isLit)
            .Panel(middle + kUp * (1.6f + 2.8f * (window / 8)), {1, 1.3f}, out);
    }
}

void Car(MeshBuilder& mesh, Detail, int variant) {
    constexpr std::array kModels{"Hatchback", "Saloon", "Coupe", "Estate", "Suv"};
    RandomStream random(variant);
    const SimpleCar& model = SimpleCar::Get(random.Pick(kModels));
    // The paint comes from the same stream after the model, so swapping the two draws would change
    // the parked cars of existing levels.
    model.AppendParked(mesh, Mat4{1}, random.Pick(SimpleCar::EverydayPaints()));
}

void Bus(MeshBuilder& mesh, Detail, int variant) {
    const SimpleCar& model = SimpleCar::Get(variant % 3 ? "CityBus" : "SchoolBus");
    model.AppendParked(mesh, Mat4{1}, model.paint);
}

void Lorry(MeshBuilder& mesh, Detail, int variant) {
    SimpleCar::Get("Lorry").AppendParked(mesh, Mat4{1}, Bright(variant));
}

// The size is the solid part and can be smaller than the drawing: a banner's is its pole, without
// the cloth. A pitch below the drawn length makes neighbours overlap into an unbroken row, as with
// hedges and walls.
constexpr PropKind kKinds[] = {
    {"bale", {0.8f, 0.7f, 1.4f}, 1.55f, Bale},
    {"banner", {0.2f, 4.4f, 0.2f}, 9, Banner},
    {"barrel", {0.6f, 1, 0.6f}, 1.3f, Barrel},
    {"barrier", {0.45f, 0.85f, 1.5f}, 1.6f, Barrier},
    {"bricks", {1.3f, 1.1f, 1.3f}, 1.6f, BrickPallet},
    {"bus", {2.5f, 3, 10.5f}, 12, Bus},
    {"car", {1.8f, 1.4f, 4.3f}, 5.4f, Car},
    {"concrete", {0.55f, 0.85f, 1.9f}, 2, ConcreteBlock},
    {"cone", {0.26f, 0.75f, 0.26f}, 1.8f, Cone},
    {"container", {2.4f, 2.4f, 6}, 6.2f, DrawContainer},
    {"crates", {1.2f, 1.1f, 1.2f}, 1.45f, Crates},
    {"floodlight", {0.4f, 9, 0.4f}, 30, Floodlight},
    {"grandstand", {4, 2.4f, 8}, 8.6f, Grandstand},
    {"hedge", {0.95f, 1.6f, 1.8f}, 1.7f, Hedge},
    {"lorry", {2.4f, 3, 7.5f}, 9, Lorry},
    {"pine", {2, 4, 2}, 5, Pine},
    {"rock", {1.2f, 1, 1.2f}, 1.9f, Rock},
    {"skip", {0.95f, 1.25f, 1.8f}, 2.2f, Skip},
    {"snowbank", {0.9f, 0.7f, 1.7f}, 1.8f, SnowBank},
    {"snowman", {1.1f, 2.2f, 1.1f}, 6, Snowman},
    {"stack", {2.4f, 4.8f, 6}, 6.2f, ContainerStack},
    {"stall", {1.5f, 2.4f, 2.6f}, 3, Stall},
    {"tenement", {6, 6, 6}, 6.4f, Tenement},
    {"tent", {5, 2.4f, 5}, 8, Tent},
    {"tyres", {0.72f, 0.72f, 0.72f}, 0.95f, Tyres},
    {"wall", {0.45f, 2.2f, 1.9f}, 1.8f, BrickWall},
};

}  // namespace

// The reference points into the constant table, so it can be kept for as long as the program runs.
const PropKind& PropKind::Read(const AssetField& name) {
    const auto match = std::ranges::find(kKinds, name.String(), &PropKind::name);
    // Fail throws, so the end of the table is not dereferenced below.
    if (match == std::end(kKinds)) name.Fail("there is no such prop");
    return *match;
}

void DrawHazardBar(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec2 section) {
    // Bands are as near 0.7 long as a whole number allows: a bar of 2 gets three of 0.67. The
    // minimum of one keeps a very short bar from vanishing.
    const int bands = std::max(1, RoundToInt(Distance(from, to) / 0.7f));
    for (int band = 0; band < bands; ++band) {
        mesh.Paint(band % 2 ? kRubber : kYellowPaint, 0, kReflective);
        mesh.Beam(Lerp(from, to, float(band) / bands), Lerp(from, to, float(band + 1) / bands), section);
    }
}

void DrawContainer(MeshBuilder& mesh, Detail detail, int variant) {
    const Color colour = Bright(variant);
    mesh.Paint(colour, 0.1f, 0.2f).Box(kUp * 1.2f, {2.4f, 2.4f, 6});
    if (detail != Detail::Near) return;
    mesh.Paint(colour.Shaded(0.8f), 0.1f, 0.2f).BothSides([&] {
        // Nine ribs, from -2.4 to 2.4. The limit is 2.5 so that rounding in the repeated sum
        // cannot drop the last one. Ribs stand 0.01 off the box, or they would share its plane.
        for (float z = -2.4f; z < 2.5f; z += 0.6f) {
            mesh.Panel({1.21f, 1.2f, z}, {0.22f, 2}, kRight).Panel({0.55f, 2.41f, z}, {1.1f, 0.22f}, kUp);
        }
        for (float end : {-1.f, 1.f}) mesh.Panel({0.56f, 1.2f, end * 3.01f}, {1, 2}, kForward * end);
    });
}

}  // namespace tarnhill
