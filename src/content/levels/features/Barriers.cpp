// What opens for the car: the toll plaza's barriers, those of a car park, and a pair of gates.

#include "content/city/Signs.h"
#include "content/city/scenery/Colours.h"
#include "content/dialogs/Dialogs.h"
#include "content/levels/features/Staging.h"
#include "content/traffic/Vehicles.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "game/Layers.h"
#include "game/level/hazards/SceneryTriggers.h"
#include "game/level/hazards/TollBooth.h"
#include "game/level/rules/RuleHolders.h"
#include "game/vehicle/signals/Gates.h"

namespace tarnhill::Features {
namespace {

using namespace City::Colours;

/// A barrier for each lane of `way`, `distance` along it, and the volume before them that asks for the toll.
void AddTollLanes(Course& course, const City::Way& way, float distance) {
    constexpr float kBefore = 11, kAfter = 1;
    const float middle = (way.lanes.front().offset + way.lanes.back().offset) / 2;
    SceneObject& volume = AddLaneVolume(course.Owner(), "Toll Booth", way, {distance - kBefore, distance + kAfter},
                                        middle, way.DrivingWidth());
    volume.layer = Layers::kDefault;  // It meets traffic too.
    auto& booth = volume.Add<TollBooth_Trigger>();
    for (const City::Lane& lane : way.lanes) {
        const Pose post = way.centre.PoseAt(distance, lane.offset + lane.width / 2);
        Boom& boom = Boom::Build(course, post, lane.width - 0.5f, false);
        booth.allTollBoothAnimators.push_back(boom.Animate({"OpenGate"}, {"CloseGate"}));

        MeshBuilder mesh;
        mesh.Paint(kYellowPaint).Prism({{0, -7}, {-0.3f, -6}, {-0.3f, 1.5f}, {0.3f, 1.5f}, {0.3f, -6}}, 0, 0.12f);
        mesh.Paint(kBlue, 0.3f).BevelledBox({0, 0.8f, -3.5f}, {0.4f, 1.5f, 0.6f}, 0.05f);
        mesh.Paint(kGoLight, 0, 1).Box({0, 1.25f, -3.5f}, {0.42f, 0.3f, 0.4f});
        AddModel(course.Owner(), "Pay Point", post, mesh).Add<ObstacleHider>();
    }
}

/// A van with a season ticket, which goes through well ahead of the car and shows how it is done.
void AddRegularCustomer(Course& course, const City::Way& way, float distance, float along) {
    constexpr float kSpeed = 11, kRunUp = 90, kRunOut = 220, kHeadStart = 250;
    const Polyline path = way.lanes.back().path.Slice(distance - kRunUp, distance + kRunOut);
    AiCar& van = AddScriptedCar(course.Owner(), "Van", path, kSpeed, course.guide.PoseAt(along - kHeadStart), 26).car;
    van.Owner().tag = Tags::kTrafficCar;
    When(
        van.Owner(), [&van] { return van.waypointsPassed >= van.waypointsContainer->Count(); },
        [&van] { van.Owner().SetActive(false); });
}

/// The route must pass the plaza at "place" along the place's own way.
void Toll(Course& course, const AssetField& feature) {
    constexpr float kBeyondBooths = 4;
    feature.AllowOnly({"type", "place"});
    const City::Place& plaza = ReadPlaceName(feature["place"]);
    if (plaza.kind != City::PlaceKind::TollPlaza) feature["place"].Fail("it takes no toll");
    for (const City::Way& way : plaza.way->road->ways)
        AddTollLanes(course, way, way.centre.Project(plaza.pose.position) + kBeyondBooths);
    AddRegularCustomer(course, *plaza.way, plaza.distance, course.guide.Project(plaza.pose.position));
}

void BuildTollPopup(SceneObject& root) {
    const Dialogs::Parts parts =
        Dialogs::MakeMessage(root, {.title = "Toll.Title", .icon = "lessons/toll", .fixedText = "Toll.Text"});
    Theme::BindKeys(Dialogs::AddAnswer(parts, "OkButton", "Toll.Pay", Vantrel::DialogResultType::Ok), {Key::Enter});
}

/// Narrows a driveway to the half width `opening`, with a planter on either side.
void AddPlanters(Course& course, const Pose& middle, float opening, float drivewayWidth) {
    const Vec3 size{drivewayWidth / 2 - opening, 0.6f, 0.9f};
    for (float side : {-1.f, 1.f}) {
        MeshBuilder mesh;
        mesh.Paint(kStone).Block({}, size).Paint(kHedge).BevelledBox(kUp * 0.75f, size - 0.15f, 0.15f);
        AddSolidModel(course, "Planter", Moved(middle, kRight * (side * (opening + size.x / 2))), mesh, size);
    }
}

/// `middle` faces the way that cars pass. An entry closes behind every car; an exit opens once.
void AddParkingBarrier(Course& course, const Pose& middle, float drivewayWidth, bool isEntry) {
    constexpr float kOpening = 4, kBefore = 4.8f, kAfter = 2;
    AddPlanters(course, middle, kOpening + 0.4f, drivewayWidth);
    Boom& boom = Boom::Build(course, Moved(middle, kRight * kOpening), 2 * kOpening, false);
    boom.Animate({"Entry_Stoper_Animation", "Exit_Stoper_Animation"}, {"idel", "idel2"});

    MeshBuilder mesh;
    mesh.Paint(kBlue, 0.3f).BevelledBox(kUp * 0.75f, {0.6f, 1.5f, 0.5f}, 0.06f);
    mesh.Paint(kGoLight, 0, 1).Box(kUp * 1.15f, {0.4f, 0.3f, 0.52f}).Paint(kTrim).Box(kUp * 0.8f, {0.3f, 0.06f, 0.56f});
    AddSolidModel(course, "Ticket Machine", Moved(middle, {-kOpening - 0.9f, 0, -0.9f}), mesh, {0.6f, 1.5f, 0.5f});

    const Pose before = Moved(middle, kForward * ((kAfter - kBefore) / 2));
    auto& pass = AddRuleVolume(course.Owner(), "Barrier Sensor", before, {drivewayWidth, kBefore + kAfter})
                     .Add<GatePassScript>();
    pass.exitpass = boom.Owner();
    pass.autoOpen = pass.isEntryStopper = isEntry;
}

/// The first driveway of the car park at "place" becomes its entry, and the last its exit.
void CarParkBarriers(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "place"});
    const std::vector<City::Driveway>& driveways = ReadPlaceName(feature["place"]).driveways;
    if (driveways.size() < 2) feature["place"].Fail("it needs two driveways");
    AddParkingBarrier(course, Moved(driveways.front().mouth, kForward), driveways.front().width, true);
    AddParkingBarrier(course, Turned(Moved(driveways.back().mouth, kForward), 180), driveways.back().width, false);
}

/// Swings a leaf to `angle` from wherever it stands. It is solid only while it is shut.
AnimationClip SwingTo(float angle) {
    constexpr float kDegreesPerSecond = 80;
    const auto swing = [angle](SceneObject& leaf, float) {
        const float now = DeltaAngle(0, Heading(leaf.LocalRotation() * kForward));
        const float next = MoveTowards(now, angle, kDegreesPerSecond * Time::Delta());
        leaf.SetLocalRotation(Euler(0, next, 0));
        leaf.Require<BoxCollider>().SetEnabled(std::abs(next) < 45);
    };
    return {.loop = true, .pose = swing};
}

Gateentry& AddGateLeaf(Course& course, const Pose& middle, float width, bool isRight) {
    constexpr Vec3 kPier{0.7f, 2.4f, 0.7f};
    const float side = isRight ? 1.f : -1.f;
    MeshBuilder mesh;
    mesh.Paint(kBrick).Block({}, kPier).Paint(kStone).Block(kUp * kPier.y, {0.9f, 0.2f, 0.9f});
    mesh.Paint(kLampLight, 0, 1).Sphere(kUp * (kPier.y + 0.45f), Vec3{0.26f}, 8);
    SceneObject& pier = AddSolidModel(course, "Gate Pier", Moved(middle, kRight * (side * width)), mesh, kPier);

    mesh.Push({}, {}, {-side, 1, 1}).Paint(kGreen, 0.4f, 0.2f);
    for (float y : {0.3f, 1.5f}) mesh.Box({width / 2, y, 0}, {width - 0.06f, 0.1f, 0.08f});
    for (float x = 0.5f; x < width; x += 0.33f) {
        const Vec3 top{x, 1.75f + 0.1f * x, 0};
        mesh.Paint(kGreen, 0.4f, 0.2f).Beam({x, 0.15f, 0}, top, Vec2{0.07f});
        mesh.Paint(kYellowPaint, 0.6f, 0.3f).Cone(top, top + kUp * 0.22f, 0.07f, 0, 4);
    }
    SceneObject& leaf = AddModel(pier, "Gate", {}, mesh.Pop());
    leaf.Add<BoxCollider>(Vec3{width, 2, 0.15f}, Vec3{-side * width / 2, 1, 0});

    const auto states = std::make_shared<AnimatorController>();
    states->AddState(isRight ? "close" : "closeleft", SwingTo(0));
    states->AddState(isRight ? "openright" : "openleft", SwingTo(side * 92));
    leaf.Add<Animator>(states);
    auto& gate = leaf.Add<Gateentry>();
    gate.isRight = isRight;
    return gate;
}

/// Gates in the driveway of "place", which swing inwards as the car turns in.
void Gates(Course& course, const AssetField& feature) {
    constexpr float kLeafWidth = 4.4f, kSensed = 9;
    feature.AllowOnly({"type", "place"});
    const City::Driveway& driveway = ReadElement(feature, "driveway", ReadPlaceName(feature["place"]).driveways);
    const Pose middle = Moved(driveway.mouth, kForward * 0.5f);
    AddPlanters(course, middle, kLeafWidth + 0.35f, driveway.width);
    course.AddGate("Gate Sensor", course.guide.Project(middle.position) - kSensed, 12).Add<ToggleGates>().gates = {
        AddGateLeaf(course, middle, kLeafWidth, false), AddGateLeaf(course, middle, kLeafWidth, true)};
}

}  // namespace

void RegisterBarriers() {
    Register({{"toll", Toll}, {"carParkBarriers", CarParkBarriers}, {"gates", Gates}});
    Dialogs::Register("PayTollPopup", BuildTollPopup);
}

}  // namespace tarnhill::Features
