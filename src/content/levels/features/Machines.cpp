// Obstacles that move across the route to a fixed rhythm. A lamp beside a stop line shows when there is time to pass.

#include "content/city/scenery/Colours.h"
#include "content/levels/features/Staging.h"
#include "content/levels/obstacles/ObstacleCourse.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"

namespace tarnhill::Features {
namespace {

using namespace City::Colours;
using City::Detail;
using City::Within;

constexpr float kBlockedSeconds = 5;
constexpr float kSecondsToPass = 4;  ///< The lamp turns red this long before the way closes.
// Metres back along the route from the machine to its stop line, for every kind but the sweeper.
constexpr float kStopLineLead = 3.2f;
constexpr float kReach = 5.6f;  ///< From the route to where a machine rests.

/// Moves its body out of the way for `openSeconds`, then through one stroke, again and again.
class Machine : public Component {
public:
    Pose site;
    // It has no usable default: AddMachine must set it before CurrentPose is first called.
    Pose (*stroke)(float share) = nullptr;  ///< Within `site`; it rests at 0, and 1 is the same again.
    float openSeconds = 0;
    float secondsToPass = kSecondsToPass;
    // Runs from 0 to openSeconds + kBlockedSeconds and then wraps. The way is open in the first
    // part, and the stroke fills the rest.
    float clock = 0;
    Ref<SceneObject> greenLamp, redLamp;

    // With openSeconds at 7 and secondsToPass at 4, the lamp is green until 3, red from 3 while
    // the way is still open, and the stroke runs from 7 to 12.
    bool InvitesCar() const { return clock < openSeconds - secondsToPass; }
    // Turns the clock into a share of the stroke: with openSeconds at 7, a clock of 9.5 gives 0.5,
    // the middle of the stroke. The result is then moved from the site's frame into the world.
    Pose CurrentPose() const {
        const Pose local = stroke(InverseLerp(openSeconds, openSeconds + kBlockedSeconds, clock));
        return {Within(site, local.position).position, site.rotation * local.rotation};
    }

private:
    void OnPhysicsStep() override {
        // The wrap takes the share from 1 back to 0 in one step, so a stroke whose two ends
        // differed would make the body jump.
        clock = Repeat(clock + Time::Delta(), openSeconds + kBlockedSeconds);
        Rigidbody& body = Owner().Require<Rigidbody>();
        const Pose pose = CurrentPose();
        body.MovePosition(pose.position);
        body.MoveRotation(pose.rotation);
        // The lamps use the same test as the stop that AddMachine gives the guide, so what the
        // player sees and what the guide waits for agree. Exactly one lamp is lit after each step.
        greenLamp->SetActive(InvitesCar());
        redLamp->SetActive(!InvitesCar());
    }
};

/// From 0 to 1 and back, with a pause at 1.
float ThereAndBack(float share) { return SmoothStep(0, 1, 2.5f * std::min(share, 1 - share)); }

// The box and drawMover use the moving part's own frame, while drawFrame and the result of stroke
// use the site's, where x runs across the route and 0 is its middle.
struct MachineKind {
    Vec3 size, centre;  ///< Of the moving part's solid box.
    Pose (*stroke)(float share);
    void (*drawMover)(MeshBuilder& mesh);
    void (*drawFrame)(MeshBuilder& mesh);
};

void DrawTrack(MeshBuilder& mesh, float depth) {
    mesh.Slot(City::kRoadPaint).Paint(kYellowPaint);
    for (float x = -kReach; x < kReach; x += 1) {
        for (float z : {-depth / 2, depth / 2}) mesh.Panel({x, 0.035f, z}, {0.6f, 0.15f}, kUp);
    }
}

// The solid box reaches from z = -1.3, the back of the body, to 1.7, the tips of the forks and the
// front of the crate. A change to the model needs a matching change here.
const MachineKind kForklift{
    {1.3f, 2.1f, 3},
    {0, 1.1f, 0.2f},
    [](float share) {
        // ThereAndBack reaches 1 at a share of 0.4 and leaves it at 0.6, so of the 5 seconds the
        // truck spends 2 driving in, 1 standing and 2 backing out. The heading is fixed, with the
        // forks pointing across the route.
        return Pose{kRight * Lerp(kReach, -0.5f, ThereAndBack(share)), Euler(0, -90, 0)};
    },
    [](MeshBuilder& mesh) {
        mesh.Paint(kYellowPaint, 0.3f, 0.3f).BevelledBox({0, 0.7f, -0.4f}, {1.2f, 0.85f, 1.8f}, 0.12f);
        mesh.Box({0, 2.1f, -0.25f}, {1.15f, 0.08f, 1.2f}).Paint(kIron).Block({0, 1.1f, -0.55f}, {0.55f, 0.55f, 0.2f});
        mesh.BothSides([&] {
            for (float z : {-0.8f, 0.25f}) mesh.Block({0.52f, 1.1f, z}, {0.07f, 1, 0.07f});
            for (float z : {-0.9f, 0.2f}) mesh.Cylinder({0.4f, 0.32f, z}, {0.66f, 0.32f, z}, 0.32f);
            mesh.Block({0.35f, 0.1f, 0.58f}, {0.12f, 2.3f, 0.12f}).Box({0.35f, 0.35f, 1.15f}, {0.12f, 0.06f, 1.1f});
        });
        mesh.Paint(kWood.Shaded(1.4f)).Block({0, 0.4f, 1.2f}, Vec3{1});
        mesh.Paint(Color::Hex(0xFF7A1A), 0, 1).Block({0, 2.14f, -0.6f}, Vec3{0.2f});
    },
    [](MeshBuilder& mesh) { DrawTrack(mesh, 2); }};

const MachineKind kGate{
    {5, 1.5f, 0.25f},
    {0, 0.85f, 0},
    [](float share) {
        // At rest the 5 metre gate covers x from 3.1 to 8.1, clear of the middle. Closed, it is
        // centred on the route.
        return Pose{kRight * Lerp(kReach, 0, ThereAndBack(share)), {}};
    },
    [](MeshBuilder& mesh) {
        for (float y : {0.3f, 1.5f}) DrawHazardBar(mesh, {-2.5f, y, 0}, {2.5f, y, 0}, Vec2{0.25f});
        for (float x = -2.4f; x < 2.5f; x += 0.4f) mesh.Paint(kRed, 0, 0.4f).Block({x, 0.3f, 0}, {0.1f, 1.2f, 0.1f});
    },
    [](MeshBuilder& mesh) {
        mesh.Paint(kIron).Block({kReach, 0, 0}, {5.4f, 0.15f, 0.5f}).Block({kReach + 2.9f, 0, 0}, {0.6f, 1.8f, 0.7f});
        DrawTrack(mesh, 0.6f);
    }};

const MachineKind kHoist{{2.4f, 2.4f, 6},
                         {0, 1.2f, 0},
                         [](float share) {
                             // The quarter turn lays the 6 metre length across the route. At the
                             // lowest point the cables end at 0.1 + 2.6 + 6 = 8.7, the height of
                             // the beam.
                             return Pose{kUp * Lerp(4.6f, 0.1f, ThereAndBack(share)), Euler(0, 90, 0)};
                         },
                         [](MeshBuilder& mesh) {
                             DrawContainer(mesh, Detail::Near, 2);
                             DrawHazardBar(mesh, {0, 2.55f, -2.8f}, {0, 2.55f, 2.8f}, {1.2f, 0.3f});
                             for (float z : {-2.f, 2.f}) mesh.Paint(kIron).Block({0, 2.6f, z}, {0.1f, 6, 0.1f});
                         },
                         [](MeshBuilder& mesh) {
                             mesh.Paint(kYellowPaint, 0, 0.3f).Box(kUp * 8.7f, {11, 0.9f, 1.4f}).BothSides([&] {
                                 for (float z : {-1.2f, 1.2f}) mesh.Beam({5, 0, z}, {5, 8.4f, z / 3}, Vec2{0.4f});
                             });
                             DrawTrack(mesh, 2.8f);
                         }};

// The box is centred at 2.6, half the arm's length, so the arm turns about one end and not about
// its middle.
const MachineKind kSweeper{
    {5.2f, 0.4f, 0.4f},
    {2.6f, 0.8f, 0},
    [](float share) {
        // At rest the arm points away from the route. Halfway round, its tip is at 3.6 - 5.2 =
        // -1.6, past the middle. A full 360 degrees brings it back to the pose at 0.
        return Pose{kRight * 3.6f, Euler(0, SmoothStep(0, 360, share), 0)};
    },
    [](MeshBuilder& mesh) {
        DrawHazardBar(mesh, kUp * 0.8f, {5.2f, 0.8f, 0}, Vec2{0.4f});
        mesh.Paint(kRed, 0.3f, 0.5f).Lathe({{0.55f, 0.4f}, {0.55f, 1.2f}, {0, 1.6f}}, 8, Shading::Flat);
    },
    [](MeshBuilder& mesh) {
        // The foot stands still and is drawn in the site's frame, so its 3.6 has to match the
        // offset in the stroke above.
        mesh.Push(kRight * 3.6f).Paint(kIron).Lathe({{0.8f, 0}, {0.6f, 0.4f}, {0, 0.4f}}, 8).Pop();
    }};

const MachineKind kPosts{{4, 1, 0.35f},
                         {0, 0.5f, 0},
                         [](float share) {
                             // The posts are 1 metre tall, so at -1.15 their tops and the solid
                             // box lie 0.15 below the ground and leave the way open.
                             return Pose{kUp * Lerp(-1.15f, 0, ThereAndBack(share)), {}};
                         },
                         [](MeshBuilder& mesh) {
                             for (float x = -1.8f; x < 2; x += 0.9f) {
                                 mesh.Paint(kSteel, 0.5f, 0.3f).Cylinder({x, 0, 0}, {x, 0.8f, 0}, 0.17f);
                                 mesh.Paint(kRed, 0, 1).Cylinder({x, 0.8f, 0}, {x, 1, 0}, 0.18f);
                             }
                         },
                         [](MeshBuilder& mesh) {
                             // The same five positions as the posts, but drawn with the frame, so
                             // the discs go on marking the spots while the posts are down.
                             for (float x = -1.8f; x < 2; x += 0.9f)
                                 mesh.Paint(kYellowPaint, 0, 0.5f).Disc({x, 0.04f, 0}, 0.28f);
                         }};

// Places the lamp post 3.3 metres to the left of the line and 1 metre beyond it, paints the line,
// and gives the machine both lamps. The machine switches them without a check, so this must happen
// before its first physics step.
void AddSignal(Course& course, Machine& machine, const Pose& line) {
    const Pose post = Within(line, {-3.3f, 0, 1});
    ObstacleCourse& obstacles = ObstacleCourse::Of(course);
    obstacles.Reserve(post, Vec3{0.6f});
    obstacles.scenery.AddPostSolid(post.position, 0.1f, 3);
    obstacles.scenery.Place(post, {1, 4, 1}, [](MeshBuilder& mesh, Detail) {
        mesh.Paint(kIron).Block({}, {0.16f, 2.5f, 0.16f}).BevelledBox(kUp * 3.15f, {0.8f, 1.5f, 0.35f}, 0.08f);
    });
    obstacles.scenery.Lay(line, {5, 1}, [](MeshBuilder& mesh, Detail) {
        mesh.Slot(City::kRoadPaint).Paint(kWhitePaint).Panel(kUp * 0.035f, {4.4f, 0.35f}, kUp);
    });
    machine.redLamp = AddLamp(course.Owner(), Within(post, {0, 3.5f, -0.1f}).position, kStopLight, 0.28f);
    machine.greenLamp = AddLamp(course.Owner(), Within(post, {0, 2.8f, -0.1f}).position, kGoLight, 0.28f);
}

void AddMachine(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "kind", "at", "green"});
    // The index that OneOf returns picks the entry, so both lists must keep the same order:
    // "hoist" is 2 and gives kHoist.
    const MachineKind& kind = *std::array{&kForklift, &kGate, &kHoist, &kSweeper, &kPosts}.at(
        feature["kind"].OneOf({"forklift", "gate", "hoist", "sweeper", "posts"}));
    const float along = ReadAlong(course, feature["at"]);
    const Pose site = Upright(course.guide.PoseAt(along));
    const bool sweeps = &kind == &kSweeper;

    ObstacleCourse& obstacles = ObstacleCourse::Of(course);
    // Centred 3.6 to the right, the 11 metres cover x from -1.9 to 9.1. The sweeper needs the same
    // depth, because its arm describes a circle 10.4 metres across.
    obstacles.Reserve(Within(site, kRight * 3.6f), {11, 3, sweeps ? 11 : 2.6f});
    // The hoist's legs stand at 5 metres on both sides of the route, so it also needs a strip
    // centred on the site.
    if (&kind == &kHoist) obstacles.Reserve(site, {11, 3, 2.8f});
    obstacles.scenery.Place(site, {18, 10, 4}, [&kind](MeshBuilder& mesh, Detail) { kind.drawFrame(mesh); });

    SceneObject& mover = course.Add(feature["kind"].String());
    mover.layer = Layers::kProps;
    MeshBuilder model;
    kind.drawMover(model);
    mover.Add<MeshRenderer>(model.Build(), Material::Lit());
    mover.Add<BoxCollider>(kind.size, kind.centre);
    // Machine requires a Rigidbody on its owner at each physics step.
    AddKinematicBody(mover);
    auto& machine = mover.Add<Machine>();
    machine.site = site;
    machine.stroke = kind.stroke;
    machine.secondsToPass = kSecondsToPass + course.room.margin;  // A longer car takes longer to get through.
    // Adding the time to pass makes the green lamp last exactly as long as "green" says. With the
    // default of 3 and no extra margin, the way is open for 7 seconds of a 12 second cycle.
    machine.openSeconds = feature.Float("green", 3) + machine.secondsToPass;
    // Wrapping at openSeconds, not at the whole cycle, means that no machine starts in the middle
    // of its stroke. At 40 metres with 7 open seconds the clock starts at 5.
    machine.clock = Repeat(along, machine.openSeconds);  // So that neighbours don't move in step.
    // Puts the body where its clock says before the first physics step moves it.
    mover.SetPose(machine.CurrentPose());

    // The sweeper's arm reaches 5.2 metres back along the route as it turns, so its line has to
    // lie further away than the others.
    const float line = along - (sweeps ? 5.6f : kStopLineLead);
    AddSignal(course, machine, Upright(course.guide.PoseAt(line)));
    course.guide.stops.push_back({.at = line, .isClear = [&machine] { return machine.InvitesCar(); }});
}

}  // namespace

void RegisterMachines() { Register({{"machine", AddMachine}}); }

}  // namespace tarnhill::Features
