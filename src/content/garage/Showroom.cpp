/*
 * Builds the scene in which a car is shown: lighting, a floor, a wall of garage doors, the main
 * camera and a turntable. AddShowroom runs through the parts in turn, and its helpers fill
 * MeshBuilders and hang the meshes under the hall or the turntable. The hall and the camera share
 * one floor centre and one heading, so the wall is square to the opening view. After that
 * Turntable goes on working each frame, turning its object and fitting the disc to the car.
 */
#include "content/garage/Showroom.h"

#include "content/lighting/LightingPresets.h"
#include "content/theme/Palette.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/garage/showroom/BaseGarage.h"
#include "game/garage/showroom/Orbits.h"
#include "game/level/character/VehicleCharacterSettings.h"
#include "game/vehicle/effects/SurfaceEffects.h"

namespace tarnhill {
namespace {

using namespace Theme;

constexpr Vec3 kFloorCentre{0, BaseGarage::kSpawnHeight, 0};
constexpr float kViewHeading = 213;

/// The hall is built along the view: x runs to the viewer's right and z away from the viewer.
constexpr float kWallDistance = 13;
constexpr float kWallWidth = 90, kWallHeight = 22;
constexpr float kBayWidth = 6.4f;
constexpr Vec2 kDoorSize{4.6f, 3.1f};
constexpr int kBaysEachSide = 6;

constexpr Color kWallColor = Color::Hex(0x2A4C8F);
constexpr Color kFloorColor = Color::Hex(0x1F3866);
constexpr Color kNeon = Color::Hex(0x8FE0FF);

/// Turns the car slowly, and keeps the disc under it a little longer than the car.
class Turntable : public Component {
public:
    Ref<SceneObject> disc;

private:
    void OnFrame() override {
        // With the frame time this makes 5 degrees a second, or 72 seconds a turn. It comes before
        // the search for a car, so an empty turntable turns too.
        Owner().Rotate({0, -5 * Time::Delta(), 0});
        // Looked up again each frame, so the car can be swapped, but it has to be parented under
        // this object to be found. Without one the disc keeps its size.
        const auto* car = Owner().GetInChildren<VehicleCharacterSettings>();
        if (!car) return;
        // The disc's mesh has radius 1, so its scale is its radius. A car 4.4 long asks for 0.54 *
        // 4.4 + 0.5 = 2.876, and a frame at 60 a second covers about 13% of the gap, which eases
        // the disc to its new size.
        const float radius = Lerp(disc->LocalScale().x, 0.54f * car->vehicleBound.Size().z + 0.5f, 8 * Time::Delta());
        disc->SetLocalScale({radius, 1, radius});
    }
};

MeshRenderer& AddScenery(SceneObject& parent, std::string name, MeshBuilder& mesh, MaterialPtr material) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(mesh.Build(), std::move(material));
    renderer.castShadows = false;
    return renderer;
}

/// A flat ring whose colour runs from its inner edge to its outer one.
void AddRing(MeshBuilder& mesh, float inner, float outer, float height, Color innerColor, Color outerColor) {
    constexpr int kSides = 64;
    std::uint32_t previous = 0;
    // Goes one past the last side: the vertices at 360 degrees repeat those at 0 and close the
    // ring, so 64 sides take 65 pairs.
    for (int side = 0; side <= kSides; ++side) {
        const Vec3 outwards = HeadingDirection(360.f * static_cast<float>(side) / kSides);
        const std::uint32_t index = mesh.Paint(innerColor).AddVertex(outwards * inner + kUp * height, kUp);
        mesh.Paint(outerColor).AddVertex(outwards * outer + kUp * height, kUp);
        if (side > 0) {
            // An inner vertex is followed directly by its outer one, hence the + 1. With an inner
            // radius of 0 the second triangle has no area and the ring becomes a full disc.
            mesh.AddTriangle(previous, previous + 1, index + 1);
            mesh.AddTriangle(previous, index + 1, index);
        }
        previous = index;
    }
}

/// See-through, so that the mirrored hall shows in it, and brightest under the car.
void AddFloor(SceneObject& hall) {
    MeshBuilder floor;
    AddRing(floor, 0, 3, 0, Color::Hex(0x6F93CF), Color::Hex(0x4E72B0));
    AddRing(floor, 3, 11, 0, Color::Hex(0x4E72B0), kFloorColor);
    AddRing(floor, 11, kWallWidth, 0, kFloorColor, kFloorColor);
    const MaterialPtr polish = Material::Lit(kWhite.WithAlpha(0.76f));
    polish->blend = Blend::Alpha;
    MeshRenderer& renderer = AddScenery(hall, "Floor", floor, polish);
    // Below the disc's -1: both are blended, so the disc has to be drawn after the floor to show
    // on top of it.
    renderer.sortingOrder = -2;
    // This layer is not in the camera's reflected layers, so the floor stays out of its own mirror
    // image.
    renderer.Owner().layer = Layers::kGround;
    renderer.Owner().tag = Tags::kStreet;
    renderer.Owner().Add<PlaneCollider>();
}

/// Of radius 1, flush with the floor.
SceneObject& AddDisc(SceneObject& turntable) {
    // Keeps the disc from flickering against the floor at the same height. The marks lie twice as
    // high, to clear the disc in turn.
    constexpr float kLift = 0.004f;
    constexpr int kMarks = 24;
    MeshBuilder disc;
    AddRing(disc, 0, 0.95f, kLift, kWhite.WithAlpha(0.02f), kWhite.WithAlpha(0.16f));
    AddRing(disc, 0.95f, 1, kLift, kNavy.WithAlpha(0.8f), kNavy.WithAlpha(0.8f));
    AddRing(disc, 1, 1.018f, kLift, kNeon, kNeon);
    AddRing(disc, 1.018f, 1.14f, kLift, kNeon.WithAlpha(0.4f), kNeon.WithAlpha(0));
    for (int mark = 0; mark < kMarks; ++mark) {
        // One mark every 15 degrees, at 0.975, the middle of the navy band. The Pop after each
        // mark undoes this turn, so the angles do not add up.
        disc.Push({}, Euler(0, 360.f * static_cast<float>(mark) / kMarks, 0));
        disc.Paint(kAmber).Panel({0, 2 * kLift, 0.975f}, {0.07f, 0.02f}, kUp).Pop();
    }
    MeshRenderer& renderer = AddScenery(turntable, "Disc", disc, Material::Transparent(kWhite));
    renderer.sortingOrder = -1;
    renderer.Owner().layer = Layers::kGround;
    renderer.Owner().SetLocalScale({2.8f, 1, 2.8f});
    return renderer.Owner();
}

/// A row of bays between pillars with strip lights, under a gallery with windows.
void AddBackWall(SceneObject& wall) {
    constexpr float kGallery = 4.3f;
    MeshBuilder masonry, lights;
    masonry.Paint(kWallColor).Panel({0, kWallHeight / 2, 0}, {kWallWidth, kWallHeight}, -kForward);
    masonry.Paint(kNavy).Block({0, 0, -0.05f}, {kWallWidth, 0.35f, 0.1f});
    masonry.Box({0, kGallery, -0.4f}, {kWallWidth, 0.7f, 0.8f});
    // Lights stand 0.02 in front of the surface behind them, to keep clear of it: the gallery's
    // face is at -0.4 - 0.4 = -0.8, the pillars' at -0.5 and the wall's at 0.
    lights.Paint(kWallColor).Panel({0, kGallery - 0.2f, -0.82f}, {kWallWidth, 0.07f}, -kForward);
    for (int bay = -kBaysEachSide; bay <= kBaysEachSide; ++bay) {
        const float middle = static_cast<float>(bay) * kBayWidth, pillar = middle + kBayWidth / 2;
        masonry.Paint(kNavy).Block({pillar, 0, -0.25f}, {0.7f, kWallHeight, 0.5f});
        lights.Paint(kNeon).Panel({pillar, 2.05f, -0.52f}, {0.12f, 3.2f}, -kForward);
        for (float x : {-1.7f, 0.f, 1.7f}) {
            lights.Paint(Color::Hex(0x4F86D6)).Panel({middle + x, 7.6f, -0.02f}, {1.5f, 4.4f}, -kForward);
        }
    }
    // The glazed middle bay. It sets no paint of its own and takes the blue last used for the
    // windows in the loop.
    for (float x : {-1.6f, 0.f, 1.6f}) lights.Panel({x, 1.8f, -0.02f}, {1.5f, 2.8f}, -kForward);
    AddScenery(wall, "Masonry", masonry, Material::Lit());
    AddScenery(wall, "Lights", lights, Material::Unlit());
}

SceneObject& AddRollerDoor(SceneObject& wall, int bay) {
    constexpr int kSlats = 8;
    // Each slat gets 3.1 / 8 = 0.3875, of which 0.04 stays open, so the darker block behind shows
    // as a line between slats.
    constexpr float kSlat = kDoorSize.y / kSlats;
    MeshBuilder door;
    door.Push({static_cast<float>(bay) * kBayWidth, 0, -0.12f});
    door.Paint(kWhite.Shaded(0.3f)).Block({0, 0, 0.04f}, {kDoorSize.x + 0.3f, kDoorSize.y + 0.15f, 0.1f});
    for (int slat = 0; slat < kSlats; ++slat) {
        door.Paint(kWhite).Block({0, static_cast<float>(slat) * kSlat, 0}, {kDoorSize.x, kSlat - 0.04f, 0.1f});
    }
    return AddScenery(wall, "Door", door, Material::Lit()).Owner();
}

/// Two doors on either side of the glazed bay, in another scheme at each visit.
void AddDoors(SceneObject& wall) {
    const auto paints = [](std::initializer_list<Color> colors) {
        std::vector<MaterialPtr> materials;
        for (Color color : colors) materials.push_back(Material::Lit(Lerp(color, kWallColor, 0.3f)));
        return materials;
    };
    auto& doors = wall.Add<GarageColors>();
    doors.garage1 = AddRollerDoor(wall, -2);
    doors.garage2 = AddRollerDoor(wall, -1);
    doors.garage3 = AddRollerDoor(wall, 1);
    doors.garage4 = AddRollerDoor(wall, 2);
    // The outer doors share one list and the inner doors another. Taken at the same index, the
    // lists pair teal with blue, blue with teal and purple with blue.
    doors.garage1Colors = doors.garage4Colors = paints({kTeal, kBlue, kPurple});
    doors.garage2Colors = doors.garage3Colors = paints({kBlue, kTeal, kBlue});
}

Camera& AddCamera(Scene& scene) {
    SceneObject& eye = scene.Add("CameraPivot", kFloorCentre + kUp * 0.5f, Euler(9, kViewHeading, 0))
                           .AddChild("Main Camera", -kForward * 8.f);
    eye.tag = Camera::kMainTag;
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 36;
    camera.farClip = 150;
    camera.clear = Camera::Clear::Color;
    camera.backgroundColor = kNavy;
    camera.reflectedLayers = MaskOf(Layers::kPlayer) | MaskOf(Layers::kBuildings);
    // Has to match the floor's height, or the mirrored hall would not meet the real one at the
    // floor.
    camera.reflectionHeight = kFloorCentre.y;
    return camera;
}

}  // namespace

Showroom AddShowroom(Scene& scene) {
    Lighting lighting = LightingPresets::Studio();
    lighting.sunDirection = Euler(56, kViewHeading + 20, 0) * kForward;
    scene.Add("Lighting").Add<SceneLighting>(lighting);

    SceneObject& hall = scene.Add("Hall", kFloorCentre, Euler(0, kViewHeading, 0));
    AddFloor(hall);
    SceneObject& wall = hall.AddChild("Wall", kForward * kWallDistance);
    wall.layer = Layers::kBuildings;
    AddBackWall(wall);
    AddDoors(wall);

    Camera& camera = AddCamera(scene);
    auto& orbit = camera.Owner().Add<MouseOrbitImproved>();
    orbit.rotatePlatform = true;
    // The turntable is a child of the platform, so a turn of the platform adds to the turntable's
    // own slow turn.
    orbit.target = orbit.platform = scene.Add("Platform", kFloorCentre);
    orbit.garageBaseObject = orbit.platform->AddChild("Turntable");
    orbit.garageBaseObject->Add<Turntable>().disc = AddDisc(*orbit.garageBaseObject);
    return {camera, scene.Add("CarSpawnPoint", kFloorCentre)};
}

}  // namespace tarnhill
