// A lane that is dug up, and the flagger who lets cars past it.

#include "content/city/Signs.h"
#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "content/levels/features/Props.h"
#include "content/levels/features/Staging.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "game/Layers.h"
#include "game/level/hazards/SceneryTriggers.h"
#include "game/level/rules/LaneRules.h"
#include "game/level/rules/OneWay.h"

namespace tarnhill::Features {
namespace {

constexpr Color kWorksOrange = Color::Hex(0xFF6A1A);
constexpr Color kPlantYellow = Color::Hex(0xF7B718);
constexpr Color kRubber = Color::Hex(0x2B2E34);
constexpr Color kSoil = Color::Hex(0x8A6240);
// Metres over which the row of cones slants across the lane at each end. The trestles stand where
// the slant stops.
constexpr float kTaperLength = 7;

void DrawDiggerTop(MeshBuilder& mesh) {
    // The joints of the arm, measured from the turning top. Both beams and the bucket use them, so
    // moving a joint here keeps the arm in one piece.
    constexpr Vec3 kShoulder{0.45f, 0.6f, 0.7f}, kElbow{0.45f, 2.5f, 2.3f}, kWrist{0.45f, 0.5f, 3.6f};
    mesh.Paint(kPlantYellow, 0.3f).BevelledBox({0, 0.4f, -0.2f}, {1.8f, 0.8f, 2.2f}, 0.12f);
    mesh.Box({-0.35f, 1.85f, 0.1f}, {1.1f, 0.1f, 1.3f});
    mesh.Beam(kShoulder, kElbow, {0.28f, 0.38f}).Beam(kElbow, kWrist, {0.22f, 0.28f});
    mesh.Paint(Color::Hex(0x4F7FA8), 1).Block({-0.35f, 0.8f, 0.1f}, {1, 1, 1.2f}, {0.95f, 0.9f});
    mesh.Paint(kRubber).Cylinder({0.55f, 0.8f, -0.9f}, {0.55f, 1.5f, -0.9f}, 0.06f, 5);
    // The side of the bucket is a triangle hung on the wrist and drawn out 0.7 m to the right.
    // Starting 0.35 m to the left centres it on the arm.
    mesh.Extrude(
        {kWrist + Vec3{-0.35f, 0.1f, 0.2f}, kWrist + Vec3{-0.35f, -0.6f, 0.3f}, kWrist + Vec3{-0.35f, -0.7f, -0.5f}},
        kRight * 0.7f);
    mesh.Paint(kWorksOrange, 0.5f, 1).Sphere({-0.35f, 2, 0.1f}, Vec3{0.13f}, 6);
}

void AddDigger(Course& course, const Pose& pose) {
    MeshBuilder mesh;
    mesh.Paint(kRubber).Box(kUp * 0.45f, {1.2f, 0.3f, 1.4f});
    mesh.BothSides([&] { mesh.BevelledBox({0.75f, 0.28f, 0}, {0.45f, 0.56f, 2.6f}, 0.18f); });
    // The solid box belongs to the tracks, which stay still. The top is a separate child, so that
    // it can swing without moving the collider.
    SceneObject& digger = AddSolidModel(course, "Digger", pose, mesh, {2, 2.4f, 2.6f});
    DrawDiggerTop(mesh);
    const auto dig = [](SceneObject& top, float phase) {
        // The top nods twice in each loop, by 2 degrees either way, and swings once between -18
        // and 6. At phase 0.25 it is at 6, at 0.75 at -18. Phases 0 and 1 give the same pose, so
        // the loop has no jump.
        top.SetLocalRotation(Euler(2 * std::sin(4 * kPi * phase), 12 * std::sin(2 * kPi * phase) - 6, 0));
    };
    AddModel(digger, "Top", {kUp * 0.6f, {}}, mesh)
        .Add<Animation>()
        .AddClip("Dig", {.length = 7, .loop = true, .pose = dig});
}

/// A trench with its spoil heap and the pipes that are to go into it.
void AddTrench(Course& course, const Pose& pose) {
    MeshBuilder mesh;
    mesh.Paint(kSoil).Block({}, {2.2f, 0.12f, 5}, {0.85f, 0.94f});
    // Lies 1 cm above the soil, whose top is at 0.12, so that the dark floor of the trench is not
    // hidden by it.
    mesh.Paint(kSoil.Shaded(0.3f)).Panel(kUp * 0.13f, {1.3f, 4.1f}, kUp);
    mesh.Paint(kSoil).Cone({0, 0, 3.9f}, {0.1f, 1.2f, 3.9f}, 1.2f, 0.15f, 7, Shading::Flat);
    mesh.Paint(kSoil.Shaded(0.9f)).Cone({0.3f, 0, 5}, {0.3f, 0.7f, 5}, 0.8f, 0.1f, 6, Shading::Flat);
    mesh.Paint(Color::Hex(0x2C73C9), 0.4f);
    // Two pipes lie side by side and the third rests in the groove between them. With a radius of
    // 0.25 the centres must be at least 0.5 apart, and from the top one to either lower one it is
    // just over that.
    for (Vec2 end : {Vec2{-0.26f, 0.25f}, Vec2{0.26f, 0.25f}, Vec2{0, 0.68f}}) {
        mesh.Cylinder({end.x, end.y, 6.4f}, {end.x, end.y, 9}, 0.25f);
    }
    AddSolidModel(course, "Trench", pose, mesh, {2.2f, 0.6f, 5});
}

// Makes the figure and its collider but gives it no movement. The callers add that: a looping idle
// clip for the worker on site, an animator that a trigger starts for the flagger.
SceneObject& AddWorker(Course& course, const Pose& pose) {
    SceneObject& worker = course.Add("Worker", pose);
    worker.layer = Layers::kPedestrians;
    worker.tag = Tags::kPedestrian;
    // The middle is at half of the 1.8 m height, so the capsule stands on the worker's feet.
    worker.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f);
    Figure::Build(worker, FigureLook::Named("Flagger"), Figure::Detail::Crowd);
    return worker;
}

/// Closes the outermost lane, `offset` metres right of the middle of the road, over at least 36 m.
void AddWorksSite(Course& course, const RoadSpan& span, float offset, float laneWidth) {
    const Polyline& centre = span.way->centre;
    // Signed distance from the middle of the lane towards its kerb, 0.35 m short of the edge. It
    // is negative left of the centre, so the same formulas serve both sides of the road.
    const float toKerb = Sign(offset) * (laneWidth / 2 - 0.35f);
    // The cones go from the kerb to the inner edge, along it, and back to the kerb. For an offset
    // of 1.8 and a width of 3.6 they run from 3.25 to 0.35 and out to 3.25 again.
    const Polyline fence(
        {centre.PointAt(span.from, offset + toKerb), centre.PointAt(span.from + kTaperLength, offset - toKerb),
         centre.PointAt(span.to - kTaperLength, offset - toKerb), centre.PointAt(span.to, offset + toKerb)});
    AddCones(course, fence.Sample(2));

    // Keeps what stands in the lane slightly on the kerb side of its middle, away from the cars
    // that pass.
    const auto inside = [&](float along) { return centre.PoseAt(along, offset + 0.15f * toKerb); };
    const float start = span.from + kTaperLength;
    for (float along : {start, span.to - kTaperLength}) AddTrestle(course, inside(along), kWorksOrange);
    // Digger, trench and worker stand 10.5, 15.5 and 26.5 m after the start of the span. In the
    // shortest span, 36 m, the far trestle is at 29 m, so all of them fit before it. Anything
    // placed further on would need a longer span.
    AddDigger(course, inside(start + 3.5f));
    AddTrench(course, inside(start + 8.5f));
    AddWorker(course, Turned(inside(start + 19.5f), 160)).Add<Animation>().AddClip("Idle", FigureClips::Idle());
}

/// The right-hand lane of a road with several is closed.
void LaneClosure(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to"});
    const RoadSpan span = RoadSpan::Read(course, feature);
    const City::Lane& lane = span.way->lanes.front();
    AddWorksSite(course, span, lane.offset, lane.width);
    // The sign is placed by distance along the route, 28 m ahead of the first cone.
    PostSigns(course, RouteSpan::Read(course, feature).from - 28, {"roadWork"});
}

/// Stands at the kerb with a paddle that says STOP, and turns it to SLOW once the car has waited at the line.
void AddFlagger(Course& course, const RoutePoint& line) {
    constexpr float kWaitSeconds = 4;
    // Three metres past the line and turned to face the cars that come up to it.
    SceneObject& flagger = AddWorker(course, Turned(line.way->RoadsidePose(line.distance + 3, 0.35f), 180));
    course.AddGate("Flaggers", line.along - 45, 30).Add<Flaggers_Trigger>().allFlaggerAnimators = {
        AddWaitingAnimator(flagger, FigureClips::Flag())};

    MeshBuilder pole;
    pole.Paint(kRubber).Cylinder({}, kUp * 2.1f, 0.025f, 5);
    // The half turn here cancels that of the flagger, so the paddle faces as a roadside sign
    // would.
    SceneObject& paddle = AddModel(flagger, "Paddle", Turned({{-0.24f, 0, 0.52f}, {}}, 180), pole);
    City::AddSignPlate(paddle, "stop", {{0, 2.5f, -0.04f}, {}}, 0.8f);
    // The plates are back to back. Half a turn of the paddle therefore brings SLOW to where STOP
    // was.
    City::AddSignPlate(paddle, "slow", Turned({{0, 2.5f, 0.04f}, {}}, 180), 0.64f);

    PaintLineAcross(course, line.along, kWhite);
    // A holder for the rule alone, so that switching it off lifts the ban without touching flagger
    // or paddle.
    SceneObject& halt = course.Add("Flagger's Halt");
    // The rule lies 2 m beyond the painted line, which leaves a car some room when it stops there.
    auto& rule = AddRuleVolume(halt, "Line", course.guide.PoseAt(line.along + 2), {12, 0.4f}).Add<OneWay>();
    rule.isStopSign = true;
    rule.roadsignMessage = Vantrel::LocalisableText::CreateLocalised("Rule.FlaggerIgnored");
    // The four seconds are counted from this gate, 10 m before the line. Then the ban is lifted
    // and the paddle turned in one step, so the sign and the rule agree. The turn is relative: a
    // second one would show STOP again.
    course.AddGate("Waiting", line.along - 10).Add<CarEvent>().entered = [&course, &halt, &paddle] {
        course.After(kWaitSeconds, [&halt, &paddle] {
            halt.SetActive(false);
            paddle.Rotate({0, 180, 0});
        });
    };
    course.countedRules += 1;
    // Asks the same object that carries the ban, so the guide waits exactly as long as the rule is
    // in force.
    course.guide.stops.push_back({.at = line.along, .isClear = [&halt] { return !halt.ActiveSelf(); }});
}

/// One lane of a two-lane road is "closed", the `near` or the `far` one. Fines are doubled from the "flagger" on.
void RoadWorks(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to", "closed", "flagger"});
    const RoadSpan span = RoadSpan::Read(course, feature);
    const City::Lane& lane = span.way->lanes.front();
    // The far lane is taken as the mirror image of the near one: an offset of 1.8 becomes -1.8.
    AddWorksSite(course, span, feature["closed"].OneOf({"near", "far"}) == 0 ? lane.offset : -lane.offset, lane.width);
    // Cars have to cross the middle of the road to get past a closed near lane, so the city's own
    // rule must not judge them on this way.
    course.Waivers().Waive(CityRule::CentreLine, span.way);

    const RoutePoint line = course.Locate(feature["flagger"]);
    // Also turns away a location that has no way at all. AddFlagger uses the way without a check.
    if (line.way != span.way) feature["flagger"].Fail("it must be on the same way");
    AddFlagger(course, line);
    PostSigns(course, line.along - 14, {"flagger", "doubleFines"});
    // Runs from the flagger's line, not from the first cone, to the end of the works.
    AddSpanVolume(course, "Double Fines", {line.along, RouteSpan::Read(course, feature).to}, 7).Add<DoubleFineZone>();
}

}  // namespace

void RegisterRoadWorks() { Register({{"laneClosure", LaneClosure}, {"roadWorks", RoadWorks}}); }

}  // namespace tarnhill::Features
