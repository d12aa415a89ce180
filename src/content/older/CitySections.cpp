/*
 * Lays out a long test street and registers its sections as separate scenes. `BuildStreet` makes
 * what stays loaded: ground, car, triggers and a label that lists the loaded scenes. Tunnel, day
 * city, road signs and night city are built by scenes of their own, in the same street
 * coordinates, so they fit together without being moved. The triggers carry flags or scene names
 * that say what to load or unload as the car passes. The scene names are the link between both
 * halves, so a rename has to be made in the registration and in the triggers alike.
 */
#include "content/older/CitySections.h"

#include "content/city/Atmosphere.h"
#include "content/city/Signs.h"
#include "content/city/scenery/Buildings.h"
#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Props.h"
#include "content/menus/MenuParts.h"
#include "content/proving/TestCar.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/level/streaming/CityStreaming.h"

namespace tarnhill {
namespace {

using namespace Theme;
using namespace City;

/// A stretch of the street, in metres along z.
struct Span {
    float from, to;
};
constexpr Span kTunnel{15, 65};
constexpr Span kDayCity{100, 180};
constexpr Span kNightCity{240, 320};
constexpr float kStreetEnd = 340;
constexpr float kHalfRoad = 4;
constexpr float kLotWidth = 20;
constexpr const char* kReturnScene = "CityGates_Return";

// Sections --------------------------------------------------------------------------------------------------------

void BuildTunnel(Scene& scene) {
    // From 15 to 65 the middle is 40 and the length 50. The object stands at the middle, so the
    // mesh and the colliders below are centred on zero along z.
    const float middle = (kTunnel.from + kTunnel.to) / 2, length = kTunnel.to - kTunnel.from;
    const Vec3 wallSize{1, 6, length};
    SceneObject& tunnel = scene.Add("Pelm_Tunnel_Part", kForward * middle);
    tunnel.layer = Layers::kProps;
    MeshBuilder mesh;
    // The walls are 6 high and the roof spans 6.0 to 7.2, so it rests on them. They reach 6 m out
    // to either side and the roof 6.5, an overhang of half a metre.
    mesh.Paint(Colours::kStone).Box({0, 6.6f, 0}, {2 * kHalfRoad + 5, 1.2f, length + 1});
    for (float side : {-1.f, 1.f}) {
        const Vec3 center{side * (kHalfRoad + 1.5f), wallSize.y / 2, 0};
        mesh.Paint(Colours::kConcrete).Box(center, wallSize);
        // Slightly thicker than the wall, 1.05 against 1, so that the stripe stands out from both
        // faces instead of flickering within them.
        mesh.Paint(Colours::kYellowPaint).Box(center - kUp * 1.8f, {1.05f, 0.3f, length - 0.1f});
        tunnel.Add<BoxCollider>(wallSize, center);
    }
    tunnel.Add<MeshRenderer>(mesh.Build());
}

void AddStreetFront(SceneObject& root, Span span) {
    constexpr const char* kShops[] = {"BAKERY", "BOOKS", "FLOWERS", "CAFE"};
    // Seeded with the start of the span, so a section looks the same whenever it is streamed in
    // again, while the two cities, at 100 and 240, differ.
    RandomStream random(static_cast<int>(span.from));
    Scenery scenery;
    int lot = 0;
    // A lot is laid out around its middle: the day city gets four, at 110, 130, 150 and 170, and
    // so one shop of each name.
    for (float z = span.from + kLotWidth / 2; z < span.to; z += kLotWidth, ++lot) {
        // 4 + 4 + 10 puts the middle of a lot 18 m out and its front at 8 m, where the pavement
        // ends.
        const float setBack = kHalfRoad + 4 + kLotWidth / 2;
        AddShop(scenery, {{setBack, 0, z}, Euler(0, 90, 0)}, Vec2{kLotWidth}, kShops[lot % 4], 2 + lot % 2, random);
        AddHouse(scenery, {{-setBack, 0, z}, Euler(0, -90, 0)}, Vec2{kLotWidth}, random);
        // Lamps and trees stand on the line between two lots, half a lot before the middle, clear
        // of the shop fronts.
        AddStreetLamp(scenery, {{kHalfRoad + 1, 0, z - kLotWidth / 2}});
        AddTree(scenery, {-kHalfRoad - 2, 0, z - kLotWidth / 2}, TreeKind::Round, random);
    }
    scenery.Seal();
    scenery.Instantiate(root);
}

void BuildRoadSigns(Scene& scene) {
    SceneObject& signs = scene.Add("RoadSigns");
    AddSign(signs, "speedLimit 40", {{kHalfRoad + 1, 0, kDayCity.from + 8}});
    AddSign(signs, "speedLimit 60", {{kHalfRoad + 1, 0, kDayCity.to - 8}});
}

void BuildNightCity(Scene& scene) {
    SceneObject& section = scene.Add("NightCity");
    SetAtmosphere(section, TimeOfDay::Night);
    AddStreetFront(section, kNightCity);
    AddSign(section, "speedLimit 30", {{kHalfRoad + 1, 0, kNightCity.from + 8}});
}

void BuildLoader(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Loader", kOrderLoading);
    AddShape(canvas, "Veil", Fill(), kScrim, 0);
    AddLabel(canvas, "Text", "Older.Loading", Center(0, 0, 800, 90), kDisplay.Outlined());
}

// The street ------------------------------------------------------------------------------------------------------

void AddRoad(Scene& scene) {
    MeshBuilder mesh;
    const Vec3 middle = kForward * (kStreetEnd / 2);
    // The layers lie a few centimetres apart, from grass at -0.08 up to paint at 0.02, since
    // surfaces at one height would flicker through each other.
    mesh.Paint(Colours::kGrass).Panel(middle - kUp * 0.08f, {1400, 1400}, kUp);
    mesh.Paint(Colours::kPavement).Panel(middle - kUp * 0.04f, {2 * kHalfRoad + 8, kStreetEnd + 60}, kUp);
    mesh.Paint(Colours::kRoad).Panel(middle, {2 * kHalfRoad, kStreetEnd + 60}, kUp);
    mesh.Paint(Colours::kWhitePaint);
    // Stripes of 3 m every 6 m leave gaps of the same length.
    for (float z = 0; z < kStreetEnd; z += 6) mesh.Panel({0, 0.02f, z}, {0.15f, 3}, kUp);
    SceneObject& road = scene.Add("Road");
    road.tag = Tags::kStreet;
    road.Add<MeshRenderer>(mesh.Build()).castShadows = false;
    road.Add<PlaneCollider>();
}

template <class Trigger>
Trigger& AddTrigger(Scene& scene, std::string name, float z) {
    SceneObject& object = scene.Add(std::move(name), kForward * z);
    object.layer = Layers::kRuleTriggers;
    // 16 m wide, the box spans the road and both pavements, so a car on either still meets it.
    AddTriggerBox(object, {4 * kHalfRoad, 6, 1}, kUp * 2.f);
    return object.Add<Trigger>();
}

void AddTriggers(Scene& scene) {
    // The two triggers lie at 10 and 55, before the tunnel and inside it, so the city that begins
    // at 100 is changed around the drive through the tunnel.
    auto& leaving = AddTrigger<SeamlessLevelManager>(scene, "Leave the city", kTunnel.from - 5);
    leaving.destroyCity = leaving.destroyRoadSigns = true;
    auto& arriving = AddTrigger<SeamlessLevelManager>(scene, "Enter the city", kTunnel.to - 10);
    arriving.createCity = arriving.createRoadSigns = true;

    // At 190, in the gap between the day city's end at 180 and the night city's start at 240. The
    // arch hangs on the trigger's own object and so belongs to the street, not to a section that
    // is unloaded.
    auto& gate = AddTrigger<CityGate>(scene, "City gate", kDayCity.to + 10);
    gate.levelToLoad = "roadsignsnight";
    gate.levelToUnload = "cityday";
    MeshBuilder arch;
    arch.Paint(Colours::kBrick).BothSides([&] { arch.Block({kHalfRoad + 2, 0, 0}, {2, 7, 2}); });
    arch.Paint(Colours::kStone).Box({0, 7.5f, 0}, {2 * kHalfRoad + 7, 1.4f, 2.6f});
    gate.Owner().Add<MeshRenderer>(arch.Build());

    auto& end = AddTrigger<SeamlessLevelManager>(scene, "Back to the day city", kStreetEnd);
    end.isFade = true;
    // The index is looked up while the street is being built, so the return scene must be
    // registered by then. That scene starts the car at 100, where the day city begins.
    end.fadeBuildPosition = Scenes::BuildIndex(kReturnScene);
}

std::string DescribeLoadedScenes() {
    std::vector<std::string> names;
    for (const Scene* scene : Scenes::Loaded()) names.push_back(scene->Name());
    return Join(names, " + ");
}

void BuildStreet(Scene& scene, float start) {
    SetAtmosphere(scene.Add("Atmosphere"), TimeOfDay::Day);
    AddRoad(scene);
    AddTriggers(scene);
    SceneObject& screen = AddCanvas(scene);
    // Half of the half-width puts the car at x = 2, in the middle of one lane.
    AddTestCar(scene, screen, {kHalfRoad / 2, 0, start});
    Text& sections =
        AddLabel(screen, "Sections", Literal(), TopRight(kMargin, kMargin, 900, 70), kLabel.Outlined().AlignRight());
    MenuParts::KeepShowing(sections, DescribeLoadedScenes);
}

}  // namespace

void RegisterCitySections() {
    Scenes::Register("CityGates", [](Scene& scene) { BuildStreet(scene, 0); });
    Scenes::Register(kReturnScene, [](Scene& scene) { BuildStreet(scene, kDayCity.from); });
    Scenes::Register("Pelm_TunnelPart", BuildTunnel);
    Scenes::Register("cityday", [](Scene& scene) { AddStreetFront(scene.Add("City"), kDayCity); });
    Scenes::Register("roadsigns", BuildRoadSigns);
    Scenes::Register("roadsignsnight", BuildNightCity);
    Scenes::Register("Loader", BuildLoader);
}

}  // namespace tarnhill
