/*
 * Shows live 3D figures and cars inside the flat interface. Each portrait has a small studio with
 * a stage and a camera, far from the scenery, and the camera draws into a texture that the
 * interface element displays. The studio is a child of that element, so it lives and dies with it,
 * but `PortraitStudio` undoes the inherited position and scale on each late frame. A car portrait
 * adds a plinth and a turntable that fits the car to the picture.
 */
#include "content/garage/Portrait.h"

#include "content/lighting/LightingPresets.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/vehicle/Cars.h"

namespace tarnhill {
namespace {

constexpr float kFieldOfView = 22;
/// Every studio has a place of its own in the world, out of the others' sight and below any scenery.
constexpr float kStudioSpacing = 30;
// The places run from x = 0 to 1410 and then start again: the 49th studio stands where the first
// one did.
constexpr int kStudioPlaces = 48;
constexpr float kStudioDepth = -100;

PerLaunch<int> studiosMade{0};

/// Keeps the studio in its place whatever the interface does to its ancestors, and draws only while on the screen.
class PortraitStudio : public Component {
public:
    Ref<SceneObject> studio;
    Ref<Camera> camera;

private:
    void OnLateFrame() override {
        const Vec3 scale = Owner().WorldScale();
        // Cancels the ancestors' scale: at 0.5 the studio gets 2 and stays life-size. A scale of
        // zero, as in an element that has yet to grow, would mean dividing by zero, so the last
        // value is kept.
        if (scale.x > 0 && scale.y > 0 && scale.z > 0) studio->SetLocalScale(1.f / scale);
        studio->SetPosition(home);
        // A studio costs a whole camera pass, so one whose element is scrolled out of view stops
        // drawing.
        camera->SetEnabled(RectTransform::Of(Owner()).ScreenRect().Overlaps({{}, Screen::Size()}));
    }

    // Taken once, when the component is made, and the counter moves on for the next studio.
    Vec3 home{static_cast<float>((*studiosMade)++ % kStudioPlaces) * kStudioSpacing, kStudioDepth, 0};
};

class CarTurntable : public Component {
public:
    static constexpr float kCarLength = 4.6f;

private:
    void OnFrame() override { Owner().Rotate({0, 16 * Time::RealDelta(), 0}); }

    void OnLateFrame() override {
        // Looked up on each late frame, because the car may be put on the stand, or exchanged, at
        // any time.
        const Cars* car = Owner().GetInChildren<Cars>();
        if (!car || !car->body) return;
        const Vec3 size = car->body->mesh->GetBounds().Size() * car->Owner().LocalScale();
        // Fits the length, or the height when that counts for more. A car 4 long and 1.5 high
        // gives max(4, 3.15) and a scale of 1.15; at 3 high it gives 6.3 and 0.73. The stand's own
        // scale is not part of `size`, so repeating this does not add up.
        Owner().SetLocalScale(Vec3{kCarLength / std::max(size.z, size.y * 2.1f)});
    }
};

Camera& AddStudioCamera(SceneObject& studio, Vec2 pictureSize, const PortraitFraming& framing) {
    // Half the height over the tangent of half the angle: 2.3 high needs 1.15 / tan 11°, about 5.9
    // away.
    const float distance = framing.height / 2 / std::tan(kFieldOfView / 2 * kDegToRad);
    const Quat aim = Euler(framing.pitch, 0, 0);
    // Steps back from the centre point along the line of sight, so that point stays in the middle
    // whatever the pitch.
    auto& camera = studio.AddChild("Camera", kUp * framing.centre - aim * kForward * distance, aim).Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = distance / 4;
    camera.farClip = distance * 2;
    camera.clear = Camera::Clear::Color;
    camera.backgroundColor = kClear;
    camera.shadows = false;
    const Vec2 scales = Screen::Size() / Canvas{}.referenceSize;
    // Uses the smaller of the two screen scales and drops fractions. The size is fixed here, so a
    // later change of the screen does not alter the texture.
    const glm::ivec2 pixels = pictureSize * std::min(scales.x, scales.y);
    camera.targetTexture = Texture::RenderTarget(pixels.x, pixels.y);
    return camera;
}

}  // namespace

SceneObject& AddPortrait(SceneObject& parent, const Theme::Place& place, const PortraitFraming& framing) {
    SceneObject& element = Theme::AddGroup(parent, "Portrait", place);
    auto& portrait = element.Add<PortraitStudio>();
    portrait.studio = element.AddChild("Studio");
    // The texture takes its size from `place.size`, so the place must have a real width and height
    // and not just stretch with its parent.
    portrait.camera = AddStudioCamera(*portrait.studio, place.size, framing);
    element.Add<RawImage>().texture = portrait.camera->targetTexture;
    return portrait.studio->AddChild("Stage");
}

SceneObject& AddCarPortrait(SceneObject& parent, const Theme::Place& place) {
    constexpr float kRadius = CarTurntable::kCarLength * 0.56f;
    // Keeps the plinth within a narrow picture: the view is at least 2.3 radii wide, and the foot
    // takes 2.14. At 460 by 270 that asks for about 3.5, so the minimum of 3.9 applies.
    const float height = std::max(3.9f, 2.3f * kRadius * place.size.y / place.size.x);
    SceneObject& stage = AddPortrait(parent, place, {height, 0.7f, 14});
    AddPlinth(stage, kRadius, Theme::kNavy);
    // A child beside the plinth, so the turning and scaling of the car leave the plinth alone.
    SceneObject& stand = stage.AddChild("Stand", {}, Euler(0, 125, 0));
    stand.Add<CarTurntable>();
    return stand;
}

void AddPortraitLighting(Scene& scene) {
    Lighting lighting = LightingPresets::Studio();
    lighting.sunDirection = Normalized(Vec3{0.35f, -0.5f, 0.8f});
    lighting.groundAmbient = {0.62f, 0.61f, 0.62f};
    scene.Add("Lighting").Add<SceneLighting>(lighting);
}

void AddPlinth(SceneObject& stage, float radius, Color rim) {
    const float step = radius * 0.05f;
    MeshBuilder plinth;
    // The wider foot ends where the top disc begins, and that disc ends at y = 0, where the
    // stage's figures stand. For a radius of 2, `step` is 0.1 and the foot reaches down to -0.3.
    plinth.Paint(rim).Cylinder({0, -3 * step, 0}, {0, -step, 0}, radius * 1.07f, 32);
    plinth.Paint(Theme::kMist).Cylinder({0, -step, 0}, {}, radius, 32);
    stage.Add<MeshRenderer>(plinth.Build());
}

}  // namespace tarnhill
