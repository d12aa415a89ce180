// Scenarios that put the player under pressure.

#include "content/dialogs/Dialogs.h"
#include "content/levels/Features.h"
#include "content/levels/RoutePlanner.h"
#include "content/levels/obstacles/ObstacleCourse.h"
#include "content/traffic/Vehicles.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/level/hazards/BrakeFailure.h"
#include "game/level/hazards/RoadHazards.h"

namespace tarnhill::Features {
namespace {

/// The brakes fail at "where". Coming to rest in the last "bed" metres of the route then wins the level.
void BrakeFailure(Course& course, const AssetField& feature) {
    constexpr float kRunOut = 8, kBedWidth = 5;
    feature.AllowOnly({"type", "where", "bed"});
    const float length = feature["bed"].Float() + kRunOut;
    const Pose middle = course.guide.PoseAt(course.guide.Length() + kRunOut - length / 2);
    SceneObject& bed = AddRuleVolume(course.Owner(), "Escape Lane", middle, {kBedWidth, length});
    bed.Add<BrakeFailEndZone>();
    bed.SetActive(false);

    SceneObject& gate = course.AddGate("Brake Failure", course.Locate(feature["where"]).along, 18);
    auto& failure = gate.Add<BrakeFail_Trigger>();
    failure.SlowTimeScale = 0.2f;
    failure.PopUpDelay = 0.15f;
    gate.Add<CarEvent>().entered = [&bed, &gate] {
        bed.SetActive(true);
        gate.Require<BoxCollider>().SetEnabled(false);
    };
}

void BuildBrakeFailPopup(SceneObject& root) {
    const Dialogs::Parts parts = Dialogs::MakeMessage(
        root, {.title = "BrakeFail.Title", .color = Theme::kRed, .icon = "warning", .fixedText = "BrakeFail.Text"});
    Theme::BindKeys(Dialogs::AddAnswer(parts, "OkButton", "BrakeFail.Ok", Vantrel::DialogResultType::Ok), {Key::Enter});
}

/// A sheet of ice around "where", on which the tyres let go at speed. It shines along the route.
/// Sheets must not overlap.
void Ice(Course& course, const AssetField& feature) {
    constexpr float kPatchSpacing = 2;
    feature.AllowOnly({"type", "where", "size"});
    const Pose middle = course.Locate(feature["where"]).pose;
    const Vec2 size = feature["size"].Vector2();
    SceneObject& sheet = AddRuleVolume(course.Owner(), "Ice", middle, size);
    const auto limit = static_cast<float>(sheet.Add<SkidSign>().skidSpeedLimit);
    MeshBuilder patches;
    RandomStream random(course.file.number);
    for (float along = 0; along < course.guide.Length(); along += kPatchSpacing) {
        const Pose pose = course.guide.PoseAt(along, random.Range(-0.3f, 0.3f));
        const Vec3 local = Inverse(middle.rotation) * (pose.position - middle.position);
        if (!Rect{-size / 2.f, size / 2.f}.Contains({local.x, local.z})) continue;
        course.guide.speeds.push_back({along, along + kPatchSpacing, limit});
        patches.Push(pose.position + kUp * 0.02f, pose.rotation, {random.Range(2.1f, 2.7f), 1, 2.6f});
        patches.Disc({}, 1, kUp, 9).Pop();
    }
    const MaterialPtr glaze = Material::Lit(Color::Hex(0x8FCBEA), 0.8f);
    glaze->decalLayer = 5;
    course.Add("Ice Patches").Add<MeshRenderer>(patches.Build(), glaze).castShadows = false;
}

/// A car with a "start" and a "route" of its own, which sets off as the player passes "where" and makes for a bay
/// that is `raced`.
void Rival(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "where", "model", "speed", "start", "route"});
    const RouteGuide route = PlanRoute(feature);
    if (route.stretches.size() != 1) feature["route"].Fail("a rival only drives forwards");
    const ScriptedCar rival = AddScriptedCar(course.Owner(), feature["model"].String(), route.stretches.front().path,
                                             feature["speed"].Float(), course.Locate(feature["where"]).pose, 24);
    rival.car.Owner().tag = Tags::kRivalCar;
}

}  // namespace

void RegisterEmergencies() {
    Dialogs::Register("BrakeFailPopup", BuildBrakeFailPopup);
    Register({{"brakeFailure", BrakeFailure}, {"ice", Ice}, {"rival", Rival}});
}

}  // namespace tarnhill::Features
