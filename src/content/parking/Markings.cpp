/*
 * Draws the guidance marks as generated meshes: painted bays, gates, badges, the target pin and
 * the guide arrow. Shapes are collected in a MeshBuilder with their colours painted into the
 * vertices, then Show turns them into a renderer on the effects layer. Marks on the ground use the
 * transparent Glow material and pulse through Breathe, while badges and pin use unlit or lit
 * paint. Ground shapes are laid out along x, the driving direction, and Letter and Chevron take a
 * direction of 1 or -1 so that one outline serves both ways in.
 */
#include "content/parking/Markings.h"

#include "content/theme/Palette.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/level/character/CharacterTypes.h"
#include "game/level/parking/SpotCues.h"
#include "game/vehicle/effects/SceneryEffects.h"

namespace tarnhill::Markings {
namespace {

constexpr Color kBayGreen = Color::Hex(0x3DFF7A);
constexpr Color kReverseOrange = Color::Hex(0xFFA726);
constexpr Color kPickUpPink = Color::Hex(0xFF6AD5);
constexpr Color kGateBlue = Color::Hex(0x3FD4FF);
constexpr Color kStopRed = Color::Hex(0xFF5252);
constexpr Color kGuideYellow = Color::Hex(0xFFD21F);
constexpr float kPaintHeight = 0.03f;
constexpr int kAboveRoadMarkings = 8;

// The pick-up test comes first, so a reverse bay where somebody gets in is pink, not orange.
// AddGate chooses its own colours and doesn't ask here.
Color ColourOf(const SpotPlan& plan) {
    if (plan.action == ParkingType::ENTER) return kPickUpPink;
    if (plan.kind == SpotKind::Reverse) return kReverseOrange;
    return plan.kind == SpotKind::AutoPark ? kGateBlue : kBayGreen;
}

// White, so that the vertex paint sets the hue. Double-sided because the curtains can be seen from
// either side. Each call makes a new material, which lets AddGuideArrow switch off the depth test
// on its own one.
MaterialPtr Glow() {
    MaterialPtr glow = Material::Transparent(kWhite);
    glow->doubleSided = true;
    glow->decalLayer = kAboveRoadMarkings;
    glow->fog = false;
    return glow;
}

// AddGate goes on drawing in the same builder after this call, and so relies on Build() leaving it
// empty. The object's layer is overwritten, which matters to objects that need another one.
MeshRenderer& Show(SceneObject& object, MeshBuilder& shapes, MaterialPtr material) {
    object.layer = Layers::kEffects;
    MeshRenderer& renderer = object.Add<MeshRenderer>(shapes.Build(), std::move(material));
    renderer.castShadows = renderer.receiveShadows = false;
    return renderer;
}

void Animate(SceneObject& object, float seconds, std::function<void(SceneObject&, float)> pose) {
    object.Add<Animation>().AddClip("Loop", {.length = seconds, .loop = true, .pose = std::move(pose)});
}

void Breathe(SceneObject& object) {
    Animate(object, 1.4f, [](SceneObject& marking, float phase) {
        // The opacity swings between 0.7 and 1, that is 0.85 plus or minus 0.15. It is set on the
        // renderer's own material.
        marking.Require<MeshRenderer>().OwnMaterial().color.a = 0.85f + 0.15f * std::sin(2 * kPi * phase);
    });
}

/// A wall of light that fades upwards.
void Curtain(MeshBuilder& mesh, Vec3 from, Vec3 to, float height, Color color) {
    // Unlit, but a decal's normal must be that of its plane, which its depth offset is worked out for.
    const Vec3 normal = Normalized(Cross(to - from, kUp));
    // Paint applies to the vertices that follow it: the two at the bottom get the full colour, the
    // two at the top an alpha of 0, and the fade is interpolated between them. `from` and `to`
    // must differ in the ground plane, or the normal has no direction. The builder is left with
    // transparent paint, so callers paint again before drawing more.
    mesh.Paint(color);
    const auto a = mesh.AddVertex(from, normal), b = mesh.AddVertex(to, normal);
    mesh.Paint(color.WithAlpha(0));
    const auto c = mesh.AddVertex(to + kUp * height, normal), d = mesh.AddVertex(from + kUp * height, normal);
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
}

/// A filled rectangle with a bright outline and a low glow along it.
void Box(MeshBuilder& mesh, Vec2 size, Color color) {
    const Vec2 half = size * 0.5f;
    mesh.Paint(color.WithAlpha(0.25f)).Panel({}, size, kUp).Paint(color);
    for (float side : {-1.f, 1.f}) {
        // The sides along x are longer by one line width, half at each end, to fill the outer
        // corners.
        mesh.Panel({0, 0, side * half.y}, {size.x + kLineWidth, kLineWidth}, kUp);
        mesh.Panel({side * half.x, 0, 0}, {kLineWidth, size.y}, kUp);
    }
    for (float side : {-1.f, 1.f}) {
        const Color glow = color.WithAlpha(0.55f);
        Curtain(mesh, {-half.x, 0, side * half.y}, {half.x, 0, side * half.y}, 0.8f, glow);
        Curtain(mesh, {side * half.x, 0, -half.y}, {side * half.x, 0, half.y}, 0.8f, glow);
    }
}

/// Points along x, or against it when `direction` is -1.
void Chevron(MeshBuilder& mesh, float x, float direction, float halfWidth) {
    // The length is fixed and only the width scales; a direction of -1 mirrors the outline. At x =
    // -2 with direction -1 the tip lies at -2.55 and the tails end at -1.45.
    mesh.Push({x, 0, 0}, {}, {direction, 1, halfWidth})
        .Polygon({{0.55f, 0, 0}, {-0.15f, 0, 1}, {-0.55f, 0, 1}, {0.15f, 0, 0}, {-0.55f, 0, -1}, {-0.15f, 0, -1}})
        .Pop();
}

/// A "P", or with `leg` an "R", that reads from the side where the car comes in.
void Letter(MeshBuilder& mesh, float x, float direction, bool leg) {
    // The strokes are drawn with the letter's top towards z, and the turn lays that top towards x,
    // or against it for -1.
    mesh.Push({x, 0, 0}, Euler(0, 90 * direction, 0));
    mesh.Panel({-0.42f, 0, 0}, {0.26f, 1.9f}, kUp).Panel({0.42f, 0, 0.38f}, {0.26f, 0.7f}, kUp);
    for (float z : {0.8f, -0.04f}) mesh.Panel({0.04f, 0, z}, {0.66f, 0.3f}, kUp);
    // The leg starts at -0.19, the lower edge of the middle bar (-0.04 less half of 0.3), and ends
    // at -0.95, level with the foot of the stem.
    if (leg) mesh.Polygon({{-0.05f, 0, -0.19f}, {0.25f, 0, -0.19f}, {0.58f, 0, -0.95f}, {0.28f, 0, -0.95f}});
    mesh.Pop();
}

}  // namespace

void AddBay(SceneObject& parent, const SpotPlan& plan, Vec2 size, float ground) {
    const bool isReverse = plan.kind == SpotKind::Reverse;
    const float wayIn = isReverse ? -1.f : 1.f;
    MeshBuilder mesh;
    Box(mesh, size, ColourOf(plan));
    mesh.Paint(kWhite.WithAlpha(0.92f));
    Letter(mesh, wayIn * size.x * 0.22f, wayIn, isReverse);
    // The chevrons lie on the entry side and point to the letter. In a bay 5 long they sit at
    // -1.8, -1 and -0.2 with the letter at 1.1; for a reverse bay all signs flip.
    for (float share : {-0.36f, -0.2f, -0.04f}) Chevron(mesh, wayIn * size.x * share, wayIn, size.y * 0.26f);
    // A bay that is driven into end on is closed at its far end.
    if (plan.kind != SpotKind::Parallel) mesh.Panel({wayIn * (size.x / 2 - 0.3f), 0, 0}, {0.22f, size.y * 0.7f}, kUp);

    SceneObject& marking = parent.AddChild("Marking", kUp * (ground + kPaintHeight));
    Show(marking, mesh, Glow());
    Breathe(marking);
    marking.Add<HideWhenLevelEnds>();
}

void AddBayBadge(SceneObject& spot, const SpotPlan& plan) {
    constexpr float kHeight = 0.95f, kVanishingDistance = 4;
    SceneObject& badge = spot.AddChild("Badge", kUp * kHeight);
    badge.layer = Layers::kRuleTriggers;
    badge.Add<SphereCollider>(kVanishingDistance).isTrigger = true;
    badge.Add<TowardsCam>();
    badge.Add<PlayAnim>();
    badge.Add<HideWhenLevelEnds>();

    MeshBuilder mesh;
    mesh.Paint(kWhite).Disc({}, 0.62f, kForward, 20);
    // Each layer stands 0.02 further forward than the last, so that they don't share a plane and
    // flicker. The smaller disc leaves a white rim 0.08 wide.
    mesh.Paint(ColourOf(plan).Shaded(0.72f)).Disc({0, 0, 0.02f}, 0.54f, kForward, 20);
    // The painted letter, stood up.
    mesh.Paint(kWhite).Push({0, 0, 0.04f}, Euler(90, 0, 0) * Euler(0, 90, 0), Vec3{0.36f});
    Letter(mesh, 0, 1, plan.kind == SpotKind::Reverse);
    // The mesh goes on a child because Show sets the effects layer, which would replace the
    // rule-trigger layer that the badge's collider sits on. Pop() ends the Push that stood the
    // letter up.
    Show(badge.AddChild("Disc"), mesh.Pop(), Material::Unlit());
}

void AddGate(SceneObject& spot, const SpotPlan& plan) {
    const bool mustStop = plan.kind == SpotKind::StopPoint;
    const Color color = mustStop ? kStopRed : kGateBlue;
    const float half = plan.gateWidth / 2;
    MeshBuilder mesh;
    if (mustStop) {
        Box(mesh, {kStopBoxLength, plan.gateWidth}, color);
        mesh.Paint(kWhite).Panel({kStopBoxLength / 2 - 0.5f, 0, 0}, {0.5f, plan.gateWidth - 0.6f}, kUp);
    } else {
        mesh.Paint(color).Panel({}, {0.4f, plan.gateWidth}, kUp).Paint(color.WithAlpha(0.8f));
        // The tips reach -3.05, -1.85 and -0.65, so all three chevrons lie before the gate's line
        // at 0.
        for (float x : {-3.6f, -2.4f, -1.2f}) Chevron(mesh, x, 1, 1.1f);
        Curtain(mesh, {0, 0, -half}, {0, 0, half}, 2.6f, color.WithAlpha(0.5f));
        for (float z : {-half, half}) mesh.Paint(color).Cone({0, 0, z}, {0, 3, z}, 0.12f, 0.03f, 6);
    }
    // The turn of -90 degrees takes the mesh's x axis to the spot's forward axis. The badge below
    // is not turned, as its shapes already face forward.
    SceneObject& marking = spot.AddChild("Marking", kUp * kPaintHeight, Euler(0, -90, 0));
    Show(marking, mesh, Glow());
    Breathe(marking);
    marking.Add<HideWhenLevelEnds>();

    // A disc that faces the camera: a pause mark for stopping, an arrow for driving through.
    mesh.Paint(kWhite)
        .Disc({}, 0.62f, kForward, 20)
        .Paint(color)
        .Disc({0, 0, 0.02f}, 0.54f, kForward, 20)
        .Paint(kWhite);
    if (mustStop) {
        for (float x : {-0.15f, 0.15f}) mesh.Panel({x, 0, 0.04f}, {0.17f, 0.56f}, kForward);
    } else {
        mesh.Polygon({{0, 0.36f, 0.04f}, {0.32f, -0.26f, 0.04f}, {0, -0.1f, 0.04f}, {-0.32f, -0.26f, 0.04f}}, kForward);
    }
    SceneObject& badge = spot.AddChild("CheckPoint", kUp * 3.1f);
    Show(badge, mesh, Material::Unlit());
    badge.Add<ShrinkNearCamera>();
}

void BuildTargetPin(SceneObject& root) {
    MeshBuilder mesh;
    mesh.Paint(kGuideYellow).Cone({0, 0.1f, 0}, {0, -0.8f, 0}, 0.62f, 0, 4, Shading::Flat);
    mesh.Cylinder({0, 0.1f, 0}, {0, 0.9f, 0}, 0.26f, 4, Shading::Flat);
    MaterialPtr paint = Material::Lit();
    paint->emission = 0.7f;
    paint->fog = false;
    // The motion is applied to this child, which leaves the root's own position free for placing
    // the pin.
    SceneObject& pin = root.AddChild("Pin");
    Show(pin, mesh, paint);
    pin.Add<ShrinkNearCamera>();
    Animate(pin, 1.6f, [](SceneObject& object, float phase) {
        object.SetLocalPosition(kUp * (0.25f * std::sin(2 * kPi * phase)));
        // A quarter turn per loop is enough: cone and shaft have four sides, so the pin looks the
        // same at 90 degrees as at 0 and the loop shows no jump.
        object.SetLocalEulerAngles({0, 90 * phase, 0});
    });
    root.Add<HideWhenLevelEnds>();
}

// `length` scales a dart that points along z and measures 1.02 from nose to tail, so 0.7 gives a
// yellow arrow of about 0.71.
void AddGuideArrow(SceneObject& object, float length) {
    const auto dart = [](float size) {
        return std::vector<Vec3>{{0, 0, 0.56f * size},
                                 {0.44f * size, 0, -0.46f * size},
                                 {0, 0, -0.22f * size},
                                 {-0.44f * size, 0, -0.46f * size}};
    };
    const std::vector<Vec3> face = dart(1);
    MeshBuilder mesh;
    mesh.Push({}, {}, Vec3{length});
    // The larger navy dart becomes the rim. It must be added before the yellow halves: all lie in
    // one plane without a depth test, so what is drawn later covers what came before.
    mesh.Paint(Theme::kNavy).Polygon(dart(1.3f));
    // The halves meet along the line from nose to notch, and the darker one makes the arrow look
    // folded.
    mesh.Paint(kGuideYellow.Shaded(0.85f)).Triangle(face[0], face[1], face[2]);
    mesh.Paint(kGuideYellow).Triangle(face[0], face[2], face[3]).Pop();
    MaterialPtr overlay = Glow();
    overlay->depthTest = false;
    Show(object, mesh, overlay).sortingLayerName = "Foreground";
}

}  // namespace tarnhill::Markings
