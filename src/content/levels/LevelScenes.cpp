/*
 * Builds the scene of a level from its file, and registers one such scene for each level number.
 * The atmosphere comes first, then the course with its route and features, then the frame with the
 * level controller, and last whatever needs both. Course and controller are passed along as
 * references from one builder to the next.
 */
#include "content/levels/LevelScenes.h"

#include "content/levels/Features.h"
#include "content/levels/RouteArrows.h"
#include "content/levels/WayBack.h"
#include "content/traffic/StreetLife.h"
#include "game/level/hazards/BrakeFailure.h"
#include "game/vehicle/effects/DisplayQuality.h"

namespace tarnhill {
namespace {

const LevelFramePlan& CompleteFramePlan(Course& course) {
    const LevelFile& file = course.file;
    LevelFramePlan& plan = course.frame;
    plan.startPosition = course.guide.start.position;
    plan.startHeading = Heading(course.guide.start.rotation * kForward);
    // Keeps the driving order, by which the route arrows also find their spots.
    for (const RouteSpot& spot : course.guide.spots) plan.spots.push_back(spot.plan);
    plan.pages = file.pages;
    plan.startupText = file.greeting;
    plan.freeDrive = file.Mode() == GameMode::Open_World;
    plan.raining = file.weather == City::Weather::Rain;
    plan.driverWalksIn = !file.source.Bool("driverInside", false);
    plan.passengers = file.source.Bool("passengers", false);
    return plan;
}

}  // namespace

void BuildLevel(Scene& scene, const LevelFile& file) {
    SceneObject& atmosphere = scene.Add("Atmosphere");
    City::SetAtmosphere(atmosphere, file.time, file.weather);
    // The haze of a clear day is for the stronger devices; a foggy level keeps its fog, which is its lesson.
    if (file.weather != City::Weather::Fog) atmosphere.Add<ToggleFog>();
    Course& course = Course::LayOut(scene.Add("Course"), file);
    GamePlayManager& level = BuildLevelFrame(scene, CompleteFramePlan(course));
    BuildRouteArrows(course, level);
    // Free drive has no route to lead the driver back to.
    if (file.Mode() != GameMode::Open_World) BuildWayBack(course, level);
    // The features queued these during LayOut, when there was no controller yet.
    for (const auto& finish : course.afterFrame) finish(level);
    BuildStreetLife(scene, course);
}

void RegisterLevels() {
    BrakeFail_Trigger::RestoreInterruptedAbs();
    Features::RegisterAll();
    for (int number : LevelFile::Numbers()) {
        // Captures only the number, so the file is read anew each time the scene is built, and a
        // mistake in it shows up then and not at registration.
        Scenes::Register("Level_" + std::to_string(number),
                         [number](Scene& scene) { BuildLevel(scene, LevelFile::Read(number)); });
    }
}

}  // namespace tarnhill
