// Level crossings, with barriers or with lights alone, at which a train comes as the car does.

#include "content/city/Signs.h"
#include "content/city/scenery/Colours.h"
#include "content/levels/features/Staging.h"
#include "content/levels/features/Trains.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshBuilder.h"
#include "game/Layers.h"
#include "game/level/rules/OneWay.h"
#include "game/vehicle/signals/Railway.h"

namespace tarnhill::Features {
namespace {

using namespace City::Colours;

// Metres from the middle of the track.
constexpr float kBarrierDistance = 7;
constexpr float kJudgedDistance = 8;
constexpr float kWhiteLineDistance = 9;

constexpr float kWarningSeconds = 5.5f;  ///< From the first flash until the train is there.
constexpr float kClosedSeconds = 12;
constexpr float kLampHeight = 3.1f, kLampSpread = 0.48f;

/// A crossing as the route meets it.
struct LevelCrossing {
    const City::Way& way;
    Pose middle;  ///< Faces along `way`.
    float along;
    SceneObject& red;  ///< The flashing lamps, the bell and the line that must not be crossed meanwhile.
    SceneObject& green;

    /// Beside the road before the track, for those who drive at `heading` to `way`.
    Pose Roadside(float heading, float setback) const {
        return Moved(Turned(middle, heading), {way.road->halfWidth + setback, 0, -kBarrierDistance});
    }
    /// Faces along the track; a train that runs this way comes from the driver's left.
    Pose Track() const { return Turned(middle, 90); }
};

void AddMast(Course& course, const LevelCrossing& crossing, const Pose& foot) {
    MeshBuilder mesh;
    mesh.Paint(kConcrete).Block({}, {0.5f, 0.35f, 0.5f}).Paint(kTrim, 0.3f).Cylinder({}, kUp * 5.1f, 0.08f, 6);
    mesh.Paint(kIron).Box(kUp * kLampHeight, {2 * kLampSpread, 0.1f, 0.1f}).Sphere(kUp * 5.15f, Vec3{0.17f}, 6);
    mesh.Cylinder({0, 2.35f, 0}, {0, 2.35f, -0.16f}, 0.25f, 10).BothSides([&] {
        mesh.Paint(kIron).Cylinder({kLampSpread, kLampHeight, 0}, {kLampSpread, kLampHeight, -0.16f}, 0.38f, 12);
        mesh.Paint(kRed.Shaded(0.4f)).Disc({kLampSpread, kLampHeight, -0.17f}, 0.23f, -kForward);
    });
    SceneObject& mast = AddSolidModel(course, "Crossing Mast", foot, mesh, {0.3f, 5, 0.3f});
    City::AddSignPlate(mast, "crossbuck", {{0, 4.3f, -0.12f}, {}}, 1.2f);

    SceneObject& pair = crossing.red.AddChild("Lamps", foot.position, foot.rotation);
    AddFlashingPair(pair, {kLampSpread, kLampHeight, -0.2f}, 0.24f);
    AddLamp(crossing.green, Moved(foot, {0, 2.35f, -0.2f}).position, kGoLight, 0.15f);
}

void AddBell(const LevelCrossing& crossing) {
    auto& bell = crossing.red.AddChild("Bell", crossing.middle.position).Add<AudioSource>();
    bell.clip = Sounds::CrossingBellLoop();
    bell.output = AudioMixer::Main().FindGroup("Master/SFX");
    bell.loop = bell.playOnEnable = bell.silentWhenFrozen = true;
    bell.spatialBlend = 1;
    bell.maxDistance = 90;
}

void AddRules(Course& course, const LevelCrossing& crossing) {
    const float halfWidth = crossing.way.road->halfWidth;
    // A line that has reported switches its parent off, which must not be the lamps.
    auto& line = AddRuleVolume(crossing.red.AddChild("Rule"), "Line",
                               Moved(crossing.middle, -kForward * kJudgedDistance), {2 * halfWidth, 0.2f})
                     .Add<OneWay>();
    line.isStopSign = true;
    line.roadsignMessage = Vantrel::LocalisableText::CreateLocalised("Rule.RailLights");

    for (float side : {-1.f, 1.f}) {
        const Pose beside = Moved(crossing.middle, kRight * (side * (halfWidth + City::kPavementWidth + 2)));
        auto& tracks = AddRuleVolume(course.Owner(), "Tracks", beside, {3, 2 * kBarrierDistance - 3}).Add<OneWay>();
        tracks.isStopSign = tracks.isDontDriveonTracks = true;
    }
    City::AddSign(course.Owner(), "keepOffTracks", Moved(crossing.Roadside(0, 3.2f), -kForward));
    course.countedRules += 2;
}

/// It keeps the route's own checkpoints away, which would hide the lights and lure the driver over the line.
void AddCheckpointBeyond(Course& course, const LevelCrossing& crossing) {
    constexpr float kBeyond = 13;
    const float width = crossing.way.DrivingWidth();
    const Pose gate = Moved(crossing.middle, {width / 2, 0, kBeyond});
    course.guide.AddSpot(
        {crossing.along + kBeyond,
         {.position = gate.position, .heading = Heading(gate.rotation * kForward), .gateWidth = width + 2}});
}

/// Builds what every crossing has: masts, lamps, the bell and the rules.
LevelCrossing LayOutCrossing(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "where", "lead"});
    const RoutePoint point = course.Locate(feature["where"]);
    if (!point.way || std::abs(point.pose.position.z - City::Roads().railway.line.PointAt(0).z) > 1) {
        feature["where"].Fail("it must be the middle of a level crossing");
    }
    LevelCrossing crossing{*point.way, point.way->centre.PoseAt(point.distance), point.along, course.Add("Red Lights"),
                           course.Add("Green Lights")};
    crossing.red.SetActive(false);
    for (float heading : {0.f, 180.f}) AddMast(course, crossing, crossing.Roadside(heading, 1.2f));
    AddBell(crossing);
    AddRules(course, crossing);
    AddCheckpointBeyond(course, crossing);
    course.guide.stops.push_back(
        {.at = point.along - kWhiteLineDistance, .isClear = [&red = crossing.red] { return !red.ActiveSelf(); }});
    return crossing;
}

SceneObject& AddApproachGate(Course& course, const AssetField& feature, const LevelCrossing& crossing) {
    return course.AddGate("Train Comes", crossing.along - feature.Float("lead", 52), 20);
}

Template PassengerTrain(const Pose& track) {
    return {"Train", [track](SceneObject& root) {
                const AnimationClip run = TrainRun(track, kWarningSeconds, kClosedSeconds);
                run.pose(root, 0);
                BuildTrain(root, TrainKind::Passenger);
                AddWaitingAnimator(root, run).SetEnabled(true);
            }};
}

/// Each barrier closes only the side that leads onto the track, so nothing is ever shut in.
void BarrierCrossing(Course& course, const AssetField& feature) {
    const LevelCrossing crossing = LayOutCrossing(course, feature);
    SceneObject& gate = AddApproachGate(course, feature, crossing);
    const bool isNorthbound = crossing.way.leaving == City::Compass::North;
    gate.tag = isNorthbound ? Tags::kRailCrossingTrigger1 : Tags::kRailCrossingTrigger2;

    auto& trigger = gate.Add<TriggerRailwayCrossing>();
    trigger.openRailCrossingDelay = kClosedSeconds;
    (isNorthbound ? trigger.template_Train_1 : trigger.template_Train_2) = PassengerTrain(crossing.Track());
    trigger.redLights_RailCrossing = {crossing.red};
    trigger.greenLights_RailCrossing = {crossing.green};
    for (float heading : {0.f, 180.f}) {
        Boom& boom = Boom::Build(course, crossing.Roadside(heading, 0.45f), crossing.way.road->halfWidth + 0.3f, true);
        trigger.railCrossingBarrierAnim.push_back(boom.Animate({"barrierUp"}, {"barrierDown"}));
    }
}

/// A goods train, whose own run switches the lights.
void OpenCrossing(Course& course, const AssetField& feature) {
    const LevelCrossing crossing = LayOutCrossing(course, feature);
    auto& signal = course.Add("Train Signal").Add<TrainSignal_Trigger>();
    signal.RedSignalObjects = {crossing.red};
    signal.GreenSignalObjects = {crossing.green};

    SceneObject& train = course.Add("Train");
    AnimationClip run = TrainRun(crossing.Track(), kWarningSeconds, 2 * kClosedSeconds);
    run.pose(train, 0);
    BuildTrain(train, TrainKind::Freight);
    SceneObject& stock = train.Child(0);
    signal.DisableObject(stock);

    const auto warn = [&signal](bool warning) {
        return [&signal, warning](SceneObject&) {
            signal.RedSignalOn(warning);
            signal.GreenSignalOn(!warning);
        };
    };
    const float cleared = kWarningSeconds + TrainPassingSeconds() + 1;
    run.events.push_back({0.001f, [&](SceneObject&) { signal.EnableObject(stock); }});
    run.events.push_back({0.001f, warn(true)});
    run.events.push_back({cleared / run.length, warn(false)});
    run.events.push_back({0.99f, [&](SceneObject&) { signal.DisableObject(stock); }});
    AddApproachGate(course, feature, crossing).Add<Train_Trigger>().allTrainAnimators = {
        AddWaitingAnimator(train, std::move(run))};
}

}  // namespace

void RegisterLevelCrossings() { Register({{"levelCrossing", BarrierCrossing}, {"openCrossing", OpenCrossing}}); }

}  // namespace tarnhill::Features
