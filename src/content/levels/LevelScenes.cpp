#include "content/levels/LevelScenes.h"

#include "content/levels/Features.h"
#include "content/levels/RouteArrows.h"
#include "content/lighting/LightingPresets.h"

namespace tarnhill {
namespace {

Lighting LightingOf(const LevelFile& file) {
    using namespace LightingPresets;
    const Lighting clear = file.time == TimeOfDay::Night ? Night() : file.time == TimeOfDay::Dusk ? Dusk() : Day();
    if (file.weather == Weather::Rain) return Rainy(clear);
    if (file.weather == Weather::Fog) return Foggy(clear);
    return file.weather == Weather::Snow ? Snowy(clear) : clear;
}

const LevelFramePlan& CompleteFramePlan(Course& course) {
    const LevelFile& file = course.file;
    LevelFramePlan& plan = course.frame;
    plan.startPosition = course.guide.start.position;
    plan.startHeading = Heading(course.guide.start.rotation * kForward);
    for (const RouteSpot& spot : course.guide.spots) plan.spots.push_back(spot.plan);
    plan.pages = file.pages;
    plan.startupText = file.greeting;
    plan.freeDrive = file.Mode() == GameMode::Open_World;
    plan.raining = file.weather == Weather::Rain;
    plan.driverWalksIn = !file.source.Bool("driverInside", false);
    plan.passengers = file.source.Bool("passengers", false);
    return plan;
}

void BuildLevel(Scene& scene, int number) {
    const LevelFile file = LevelFile::Read(number);
    scene.Add("Lighting").Add<SceneLighting>(LightingOf(file));
    Course& course = Course::LayOut(scene.Add("Course"), file);
    GamePlayManager& level = BuildLevelFrame(scene, CompleteFramePlan(course));
    BuildRouteArrows(course, level);
    for (const auto& finish : course.afterFrame) finish(level);
}

}  // namespace

void RegisterLevels() {
    Features::RegisterAll();
    for (int number : LevelFile::Numbers()) {
        Scenes::Register("Level_" + std::to_string(number), [number](Scene& scene) { BuildLevel(scene, number); });
    }
}

}  // namespace tarnhill
