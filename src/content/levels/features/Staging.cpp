/*
 * Turns places in a level's data into distances, and builds from them the trigger volumes, signs,
 * paint, models and moving parts that the features share. Distances come in two kinds, along the
 * route and along a single way, and code that goes from one to the other does so by projecting a
 * world position onto the way's centre line. Features read and check their span first, because the
 * helpers that sample it rely on a length above zero. Actions that must wait are either polled
 * each frame or hung on a parking event, and each then runs once. The boom keeps its wanted state
 * apart from its present angle, so animations just set the state and its own frame step does the
 * moving.
 */
#include "content/levels/features/Staging.h"

#include "content/city/Signs.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hazards/SceneryTriggers.h"
#include "game/level/parking/MainParker.h"

namespace tarnhill::Features {
namespace {

// Degrees from level. It serves both as the starting angle of a boom built open and as the target
// when one is raised.
constexpr float kRaisedAngle = 84;
constexpr Color kSafetyRed = Color::Hex(0xE0352F);
constexpr Color kDarkSteel = Color::Hex(0x39434F);

// Polls its condition every frame and runs its action the first time that holds.
class Watch : public Component {
public:
    // Both functions must be set before the first frame, since calling an empty std::function
    // throws.
    std::function<bool()> condition;
    std::function<void()> action;

private:
    void OnFrame() override {
        if (!condition()) return;
        // Switched off before the action runs, so an action that enables the watch again is not
        // undone.
        SetEnabled(false);
        action();
    }
};

/// A bar along x in alternating colours.
void DrawStripedBar(MeshBuilder& mesh, Vec3 left, float length, Vec2 section, Color color) {
    // The lowest bit makes the count odd, so that both ends of the bar have the main colour. A
    // length of 2.3 rounds to 4 stripes and becomes 5, each 0.46 long.
    const int stripes = std::max(3, RoundToInt(length / 0.55f)) | 1;
    const float stripe = length / stripes;
    for (int index = 0; index < stripes; ++index) {
        // The section is given as depth and then height, hence the swapped order in the box.
        mesh.Paint(index % 2 ? kWhite : color, 0, 0.45f)
            .Box(left + kRight * (stripe * (index + 0.5f)), {stripe, section.y, section.x});
    }
}

}  // namespace

RouteSpan RouteSpan::Read(const Course& course, const AssetField& feature) {
    const RouteSpan span{course.Locate(feature["from"]).along, course.Locate(feature["to"]).along};
    // An empty span is refused as well, because PointsAlong would divide by zero steps.
    if (span.Length() <= 0) feature["to"].Fail("it must lie beyond \"from\"");
    return span;
}

RoadSpan RoadSpan::Read(const Course& course, const AssetField& feature) {
    const RoutePoint from = course.Locate(feature["from"]), to = course.Locate(feature["to"]);
    // Distances on different ways can't be compared, so the ways must match before the distances
    // mean anything. Testing one of them for null is enough, as the other has to equal it.
    if (!from.way || from.way != to.way || to.distance <= from.distance) {
        feature["to"].Fail("it must lie beyond \"from\" on the same way");
    }
    return {{from.distance, to.distance}, from.way};
}

std::vector<Vec3> PointsAlong(const Course& course, RouteSpan span, float offset) {
    // Rounding up keeps the points at most 2 m apart and includes both ends: 7 m give 4 steps of
    // 1.75 m, and so five points.
    const int steps = static_cast<int>(std::ceil(span.Length() / 2));
    std::vector<Vec3> points;
    for (int step = 0; step <= steps; ++step) {
        points.push_back(course.guide.PoseAt(Lerp(span.from, span.to, float(step) / steps), offset).position);
    }
    return points;
}

SceneObject& AddSpanVolume(Course& course, std::string name, RouteSpan span, float halfWidth, float offset) {
    constexpr float kHeight = 3;
    const std::vector<Vec3> points = PointsAlong(course, span, offset);
    // The object stands at the first point and faces the last one on the level, so the box lies
    // along the chord of the stretch. The two points must not coincide, or there is no direction
    // to face.
    SceneObject& volume =
        course.Add(std::move(name), {points.front(), LookRotation(Normalized(Flat(points.back() - points.front())))});
    Bounds box;
    // Taking in every point widens the box on a bend. If the route swings 5 m to the right of the
    // chord, a half width of 6 gives a box from -6 to 11, which also covers ground beside the
    // road.
    for (Vec3 point : points) box.Include(volume.InverseTransformPoint(point));
    box.min.x -= halfWidth;
    // Nothing is added lengthwise, so the rule starts and ends with the span itself.
    box.max += Vec3{halfWidth, kHeight, 0};
    volume.layer = Layers::kRuleTriggers;
    AddTriggerBox(volume, box.Extents() * 2.f, box.Center());
    return volume;
}

float OffsetFromRoute(const Course& course, const City::Way& way, RouteSpan span, float offset) {
    // Measured at the middle of the span, so the result is exact there and holds for the rest as
    // far as route and way run parallel.
    const Pose pose = course.guide.PoseAt((span.from + span.to) / 2);
    // Projecting onto the route's own right gives a signed distance, which stays correct when the
    // route runs against the way. With the route at 1.75 on the way, an offset of -1.75 comes out
    // as -3.5 in the same direction.
    return Dot(way.centre.PointAt(way.centre.Project(pose.position), offset) - pose.position, pose.rotation * kRight);
}

void AddLapse(Course& course, const City::Way& way, RouteSpan span, float offset) {
    course.guide.lanes.push_back(
        {.from = span.from, .to = span.to, .offset = OffsetFromRoute(course, way, span, offset), .isLapse = true});
}

void PostSigns(Course& course, float along, const std::vector<std::string>& signs) {
    constexpr float kBesideRoute = 3.6f;
    const RoadLeg* leg = course.guide.LegAt(along);
    // Off the roads this is where the sign stays, 3.6 m to the right of the route. On a road it
    // just finds the distance along the way, and the roadside pose replaces it.
    Pose pose = course.guide.PoseAt(along, kBesideRoute);
    if (leg) pose = leg->way->RoadsidePose(leg->way->centre.Project(pose.position));
    City::AddSign(course.Owner(), signs, pose).Add<freeDriveRoadsignsDisable>();
}

SceneObject& AddModel(SceneObject& parent, std::string name, const Pose& pose, MeshBuilder& mesh) {
    SceneObject& object = parent.AddChild(std::move(name), pose.position, pose.rotation);
    object.Add<MeshRenderer>(mesh.Build());
    return object;
}

SceneObject& AddSolidModel(Course& course, std::string name, const Pose& pose, MeshBuilder& mesh, Vec3 size) {
    SceneObject& object = AddModel(course.Owner(), std::move(name), pose, mesh);
    object.layer = Layers::kProps;
    // Solid models are drawn as static, so a part that moves has to be a child of its own, as the
    // boom's arm is.
    object.Require<MeshRenderer>().isStatic = true;
    // The pose is on the ground, so the box is raised by half its height: one 1.2 m high has its
    // middle at 0.6.
    object.Add<BoxCollider>(size, kUp * (size.y / 2));
    return object;
}

SceneObject& AddRoadPaint(SceneObject& parent, std::string name, MeshBuilder& mesh, float gloss) {
    constexpr int kOverMarkings = 5;
    const MaterialPtr material = Material::Lit(kWhite, gloss);
    material->blend = Blend::Alpha;
    material->decalLayer = kOverMarkings;
    // Lifted 2 cm, so that the paint doesn't flicker against the surface it lies on.
    SceneObject& paint = parent.AddChild(std::move(name), kUp * 0.02f);
    paint.layer = Layers::kEffects;
    auto& renderer = paint.Add<MeshRenderer>(mesh.Build(), material);
    renderer.castShadows = false;
    renderer.sortingLayerName = "Background";
    return paint;
}

void PaintLineAcross(Course& course, float along, Color color) {
    const RoadLeg* leg = course.guide.LegAt(along);
    // Without a road under the route there is no width to ask for, and the line falls back to 4 m,
    // of which 3.6 are painted.
    const float width = leg ? leg->way->DrivingWidth() : 4;
    Pose pose = course.guide.PoseAt(along);
    if (leg) {
        const City::Way& way = *leg->way;
        // The line is centred on the lanes, not on the route: outer lanes at 1.75 and 5.25 put its
        // middle at 3.5.
        pose = way.centre.PoseAt(way.centre.Project(pose.position),
                                 (way.lanes.front().offset + way.lanes.back().offset) / 2);
    }
    MeshBuilder line;
    line.Push(pose.position, pose.rotation).Paint(color, 0, 0.4f).Panel({}, {width - 0.4f, 1.1f}, kUp);
    AddRoadPaint(course.Owner(), "Line", line);
}

SceneObject& AddTrestle(Course& course, const Pose& pose, Color stripes, float width) {
    MeshBuilder mesh;
    for (float height : {0.55f, 1.f}) DrawStripedBar(mesh, {-width / 2, height, 0}, width, {0.06f, 0.26f}, stripes);
    // One leg with its foot and lamp is drawn on the right and mirrored to the left. The lamps sit
    // at 1.3 m, above the collider's 1.2.
    mesh.BothSides([&] {
        const float x = width / 2 - 0.25f;
        mesh.Paint(kDarkSteel).Block({x, 0, 0.05f}, {0.08f, 1.2f, 0.05f}).Block({x, 0, 0}, {0.14f, 0.08f, 0.7f});
        mesh.Paint(Color::Hex(0xFFB020), 0.5f, 1).Sphere({x, 1.3f, 0.05f}, Vec3{0.11f}, 6);
    });
    return AddSolidModel(course, "Trestle", pose, mesh, {width, 1.2f, 0.2f});
}

SceneObject& AddLamp(SceneObject& parent, Vec3 position, Color color, float radius) {
    SceneObject& lamp = parent.AddChild("Lamp", position);
    lamp.Add<MeshRenderer>(MeshBuilder().Sphere({}, Vec3{radius}, 8).Build(), Material::Unlit(color));
    lamp.Add<LensFlare>(color, 4 * radius);
    return lamp;
}

void AddFlashingPair(SceneObject& pair, Vec3 right, float radius) {
    // The side multiplies x alone, so a lamp at 0.8 gets its partner at -0.8 with the same height
    // and depth.
    for (float side : {-1.f, 1.f}) AddLamp(pair, right * Vec3{side, 1, 1}, kStopLight, radius);
    const auto alternate = [](SceneObject& root, float phase) {
        // The lamps are found by index, so the pair must have no children before this function
        // fills it. Each lamp is lit for half of the one-second loop.
        root.Child(0).SetActive(phase < 0.5f);
        root.Child(1).SetActive(phase >= 0.5f);
    };
    pair.Add<Animation>().AddClip("Flash", {.length = 1, .loop = true, .pose = alternate});
}

Animator& AddWaitingAnimator(SceneObject& object, AnimationClip clip) {
    const auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Play", std::move(clip));
    Animator& animator = object.Add<Animator>(controller);
    // Left disabled, so the clip waits until something enables the animator.
    animator.SetEnabled(false);
    return animator;
}

// The watch lives on the owner, so whatever the two functions capture by reference must last as
// long as the owner does.
void When(SceneObject& owner, std::function<bool()> condition, std::function<void()> action) {
    Watch& watch = owner.Add<Watch>();
    watch.condition = std::move(condition);
    watch.action = std::move(action);
}

std::size_t SpotIndexNear(const Course& course, float along) {
    const std::vector<RouteSpot>& spots = course.guide.spots;
    const auto gap = [along](const RouteSpot& spot) {
        // An infinite gap keeps checkpoints from winning while there is any other kind of spot.
        return spot.plan.kind == SpotKind::Checkpoint ? kInfinity : std::abs(spot.at - along);
    };
    // Of two spots equally near, the first wins. With no spots at all the result is 0, which is no
    // valid index, so callers need a course with at least one.
    return std::ranges::min_element(spots, {}, gap) - spots.begin();
}

void WhenParkedAt(Course& course, float along, std::function<void()> action) {
    course.afterFrame.push_back([&course, along, action](GamePlayManager& level) {
        // The index comes from the guide's spots and is used on the level's parkings, so both
        // lists must keep the same order.
        level.allParkings[SpotIndexNear(course, along)]->VehicleParked.Subscribe(&course, [pending = action]() mutable {
            // The action is taken out before it is called, so parking there again, even during the
            // call, finds nothing left to run.
            if (const auto call = std::exchange(pending, nullptr)) call();
        });
    });
}

Boom& Boom::Build(Course& course, const Pose& post, float length, bool raised) {
    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0xF5B81E), 0.3f).BevelledBox(kUp * 0.6f, {0.45f, 1.2f, 0.45f}, 0.05f);
    mesh.Paint(kSafetyRed, 0.5f, 1).Sphere(kUp * 1.3f, Vec3{0.14f}, 6);
    SceneObject& housing = AddSolidModel(course, "Boom", post, mesh, {0.45f, 1.2f, 0.45f});

    DrawStripedBar(mesh, -kRight * length, length, {0.08f, 0.2f}, kSafetyRed);
    mesh.Paint(kDarkSteel).Box(kRight * 0.25f, {0.5f, 0.3f, 0.14f});
    // The arm's origin is its hinge, 0.95 m up on the post, and the bar reaches from there towards
    // negative x. Turning the arm about z is then enough to open it.
    SceneObject& arm = AddModel(housing, "Arm", {{0, 0.95f, -0.3f}, {}}, mesh);
    // Deeper than the bar and set lower: it covers heights from 0.15 to 1.15 m, so that a low car
    // can't slip underneath.
    arm.Add<BoxCollider>(Vec3{length, 1, 0.2f}, Vec3{-length / 2, -0.3f, 0});
    Boom& boom = arm.Add<Boom>();
    boom.isRaised = raised;
    // The angle starts at its target, so a boom that is built open doesn't swing up when the level
    // begins. Show needs the collider, which therefore has to be added earlier.
    boom.angle = raised ? kRaisedAngle : 0;
    boom.Show();
    return boom;
}

Animator& Boom::Animate(const std::vector<std::string>& raising, const std::vector<std::string>& lowering) {
    const auto controller = std::make_shared<AnimatorController>();
    // The first state has no pose and leaves the boom as it was built until one of the triggers
    // fires.
    controller->AddState("As Built");
    for (bool raised : {true, false}) {
        for (const std::string& name : raised ? raising : lowering) {
            // The pose only sets the wanted state, and OnFrame turns the arm. Each name is both a
            // state and the trigger that leads to it.
            controller->AddState(name, {.pose = [this, raised](SceneObject&, float) { isRaised = raised; }});
            controller->OnTrigger(name, name);
        }
    }
    return Owner().Add<Animator>(controller);
}

void Boom::OnFrame() {
    constexpr float kDegreesPerSecond = 65;
    const float target = isRaised ? kRaisedAngle : 0;
    // Comparing exactly works because MoveTowards stops on the target without passing it. A full
    // swing of 84 degrees takes about 1.3 seconds.
    if (angle == target) return;
    angle = MoveTowards(angle, target, kDegreesPerSecond * Time::Delta());
    Show();
}

void Boom::Show() {
    // The angle is negated because the bar points towards negative x, and a positive turn about z
    // would push it into the ground.
    Owner().SetLocalRotation(Euler(0, 0, -angle));
    // Solid only when it is down, so that it can't come down on a car and crush it into the road.
    Owner().Require<BoxCollider>().SetEnabled(angle < 20);
}

}  // namespace tarnhill::Features
