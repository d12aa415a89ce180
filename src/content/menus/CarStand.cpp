/*
 * Sets up a small scene that is drawn into a texture: studio light, a podium that turns, and a
 * fixed camera. AddCarStand builds on AddEmptyStand and hangs the car and the driver on the
 * turntable, so they turn with it, while the confetti is placed in the scene and does not. The car
 * and its colour come from the saved game, read once while the stand is built.
 */
#include "content/menus/CarStand.h"

#include "content/cars/CarModel.h"
#include "content/lighting/LightingPresets.h"
#include "content/services/CarPackages.h"
#include "content/theme/Palette.h"
#include "engine/core/Scenes.h"
#include "engine/device/Screen.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "game/garage/avatars/AvatarModels.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/effects/ParticleSpawner.h"

namespace tarnhill {
namespace {

using namespace Theme;

constexpr float kStandRadius = 2.9f;
constexpr float kCarLength = 4.9f;  // Every vehicle is scaled to it.

class Turntable : public Component {
    // Scaled by the frame's time, so a turn takes about 26 seconds at any frame rate.
    void OnFrame() override { Owner().Rotate({0, 14 * Time::Delta(), 0}); }
};

/// The school's own car stands in for one whose package is gone.
void AddCar(SceneObject& stand) {
    std::string name = QelGameConstants::CurrentCar;
    std::optional<AssetField> looks = FindCarModel(name);
    // The assignment inside the call also changes the name, so the paint looked up below belongs
    // to the car that is really shown.
    if (!looks) looks = FindCarModel(name = QelGameConstants::DefaultCar);
    SceneObject& car = stand.AddChild("Car");
    // If the default car has no model either, value() throws.
    const CarModel model = BuildCarModel(car, looks.value());
    if (const std::string paint = name + "currentColor"; QelGameConstants::CheckColor(paint)) {
        model.body->materials[CarModel::kPaintSlot]->color = QelGameConstants::GetSaveColor(paint).WithAlpha(1);
    }
    const Vec3 size = model.bounds.Size();
    // Length decides the scale unless the vehicle is taller than its length over 2.2. One 4 long
    // and 2 high counts as 4.4 and is scaled by 1.11, so none ends up higher than about 2.23.
    car.SetLocalScale(Vec3{kCarLength / std::max(size.z, size.y * 2.2f)});
}

Template Confetti(std::vector<Color> palette) {
    // The palette is captured by value because the function runs after Confetti has returned.
    return {"Confetti", [palette](SceneObject& root) {
                root.SetPosition({0, 4.6f, 0});
                auto& confetti = root.Add<ParticleSystem>();
                confetti.materials = {Material::Transparent(kWhite)};
                confetti.palette = palette;
                confetti.rate = 30;
                confetti.burst = 50;
                confetti.emitterSize = {5, 1, 4};
                confetti.direction = -kUp;
                confetti.speed = {0.8f, 1.8f};
                confetti.lifetime = {2, 3};
                confetti.size = {0.08f, 0.15f};
                confetti.spin = {-300, 300};
            }};
}

}  // namespace

EmptyStand AddEmptyStand(Scene& scene, Vec2 pictureSize) {
    scene.Add("Lighting").Add<SceneLighting>(LightingPresets::Studio());
    SceneObject& stand = scene.Add("CarStand", {}, Euler(0, 130, 0));
    MeshBuilder podium;
    // The amber disc is wider and lies lower, so it shows as a rim. The upper disc ends at height
    // 0, where the car and driver stand.
    podium.Paint(kAmber).Cylinder({0, -0.34f, 0}, {0, -0.1f, 0}, kStandRadius + 0.15f, 48);
    podium.Paint(kMist).Cylinder({0, -0.1f, 0}, {0, 0, 0}, kStandRadius, 48);
    stand.Add<MeshRenderer>(podium.Build());
    stand.Add<Turntable>();

    SceneObject& eye = scene.Add("CarCamera", {0, 3.4f, -10.5f});
    eye.LookAt({0, 0.75f, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 25;
    camera.farClip = 40;
    camera.clear = Camera::Clear::Color;
    camera.backgroundColor = kClear;
    // Turns the canvas units of the picture into pixels by the smaller of the two ratios. With
    // ratios of 1.5 and 1.2, a picture of 600 by 400 gets a texture of 720 by 480.
    const Vec2 scales = Screen::Size() / Canvas{}.referenceSize;
    const glm::ivec2 pixels = pictureSize * std::min(scales.x, scales.y);
    camera.targetTexture = Texture::RenderTarget(pixels.x, pixels.y);
    return {stand, camera};
}

Camera& AddCarStand(Scene& scene, Vec2 pictureSize) {
    const EmptyStand stand = AddEmptyStand(scene, pictureSize);
    AddCar(stand.turntable);
    // The player's own driver stands beside the car.
    stand.turntable.AddChild("Driver", {1.75f, 0, -0.6f}, Euler(0, 35, 0)).Add<SpawnAvatar>();
    scene.Add("Celebration").Add<ParticleSpawner>()._particleSystems = {
        Confetti({kRed, kAmber, kGreen, kPurple, kWhite}), Confetti({kAmber, kOrange, kWhite}),
        Confetti({kTeal, kPurple, kWhite})};
    return stand.camera;
}

}  // namespace tarnhill
