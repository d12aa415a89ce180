/*
 * Draws the pickups as small meshes and hangs the chosen one under a parent. The outer child
 * carries the glow, and a spindle inside it turns the mesh. The model functions draw their shapes
 * upright around the origin, and AddPickupModel adds the tilt that the spindle calls for.
 */
#include "content/pickups/PickupModels.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/vehicle/effects/SceneryEffects.h"

namespace tarnhill {
namespace {

constexpr Color kGold = Color::Hex(0xFFC21F);
constexpr Color kBlueprintBlue = Color::Hex(0x2C7BE5);

void ModelStar(MeshBuilder& mesh) {
    // Ten corners 36 degrees apart, the even ones at 0.95 and the odd ones at 0.45. Corner 10
    // comes round to corner 0 and closes the outline.
    const auto corner = [](int index) {
        return AngleAxis(36.f * static_cast<float>(index), kForward) * kUp * (index % 2 == 0 ? 0.95f : 0.45f);
    };
    for (int index = 0; index < 10; ++index) {
        mesh.Paint(kGold.Shaded(index % 2 == 0 ? 1 : 0.88f), 0.4f);
        mesh.Triangle(kForward * 0.28f, corner(index), corner(index + 1));
        mesh.Triangle(kForward * -0.28f, corner(index + 1), corner(index));
    }
}

void ModelBlueprint(MeshBuilder& mesh) {
    mesh.Paint(kBlueprintBlue).Box({}, {1.3f, 0.9f, 0.03f});
    mesh.Paint(kBlueprintBlue.Shaded(0.8f)).Cylinder({-0.7f, -0.5f, 0}, {-0.7f, 0.5f, 0}, 0.11f);
    mesh.Paint(kWhite)
        .Box({0, -0.06f, 0}, {0.9f, 0.16f, 0.05f})
        .Block({-0.04f, 0, 0}, {0.56f, 0.2f, 0.05f}, {0.65f, 1});
    // The discs stand 0.02 proud of the 0.03 thick sheet on both sides, so that the drawing shows
    // from the front and the back.
    for (const float x : {-0.27f, 0.27f}) mesh.Cylinder({x, -0.17f, -0.035f}, {x, -0.17f, 0.035f}, 0.1f, 10);
}

void ModelKey(MeshBuilder& mesh) {
    mesh.Paint(kGold, 0.5f).Push({0, 0.42f, 0}, Euler(90, 0, 0)).Torus({}, 0.26f, 0.08f).Pop();
    mesh.Cylinder({0, 0.18f, 0}, {0, -0.72f, 0}, 0.07f);
    for (const float y : {-0.4f, -0.62f}) mesh.Box({0.16f, y, 0}, {0.26f, 0.12f, 0.1f});
}

}  // namespace

// Returns the outer child, not the spindle, so that switching it off hides glow and model
// together.
SceneObject& AddPickupModel(SceneObject& parent, PickupLook look) {
    SceneObject& visual = parent.AddChild("Model");
    visual.layer = Layers::kEffects;
    visual.Add<LensFlare>((look == PickupLook::Blueprint ? kBlueprintBlue : kGold).WithAlpha(0.45f), 1.7f);

    // `RotateObject` spins about z, so the spindle is stood on end and the model stood up again inside it.
    SceneObject& spindle = visual.AddChild("Spindle", {}, Euler(-90, 0, 0));
    spindle.Add<RotateObject>().spinSpeed = 110;
    MeshBuilder mesh;
    mesh.Push({}, Euler(90, 0, 0));
    (look == PickupLook::Star ? ModelStar : look == PickupLook::Key ? ModelKey : ModelBlueprint)(mesh);
    const MaterialPtr material = Material::Lit();
    material->emission = 0.55f;
    spindle.Add<MeshRenderer>(mesh.Build(), material);
    return visual;
}

}  // namespace tarnhill
