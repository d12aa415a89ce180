/*
 * Assembles the scene objects that a level needs around its scenery, from the plain values in
 * LevelFramePlan. The controller is created first, since the route is written into its fields.
 * Cars, character manager and chase camera are then added for both kinds of level, after which the
 * plan splits: free drive gets its own start screen, other levels get the route and start pages.
 * The controller is returned for further setup.
 */
#include "content/parking/LevelFrame.h"

#include "content/cars/ChaseCamera.h"
#include "content/cars/LearnerPlates.h"
#include "content/dialogs/Dialogs.h"
#include "content/hud/Hud.h"
#include "content/parking/DriverRig.h"
#include "content/parking/Markings.h"
#include "framework/core/LevelManager.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/DistanceCalculator.h"
#include "game/level/GamePlayManager.h"
#include "game/level/SpawnPlaces.h"
#include "game/level/character/CharacterManager.h"
#include "game/level/character/CharacterTypes.h"
#include "game/level/guidance/Pointers.h"
#include "game/level/parking/MainParker.h"
#include "game/level/parking/SpotCues.h"

namespace tarnhill {
namespace {

// Serves as the builder of the controller's ArrowCam template, so it runs when that is
// instantiated. The compass starts inactive, and the arrow is a child so that its lean stays apart
// from the compass's own transform.
void BuildCompass(SceneObject& root) {
    SceneObject& compass = root.AddChild("Compass");
    // At its own height the arrow's reach stays clear of the banner advert at every screen shape, even in the
    // narrowest field of view, that of a car at rest.
    compass.Add<Compass>();
    SceneObject& arrow = compass.AddChild("Arrow");
    arrow.Add<LeanTowardsViewer>();
    Markings::AddGuideArrow(arrow, 0.075f);
    compass.SetActive(false);
}

// The car's place is a single slot at the start pose. The reverse pointer hangs under that slot,
// with its two arrows lying 0.6 and 1.4 ahead of it.
void AddCarsContainer(Scene& scene, const LevelFramePlan& plan) {
    SceneObject& container = scene.Add("Cars");
    SceneObject& slot = container.AddChild("Slot", plan.startPosition, Euler(0, plan.startHeading, 0));
    container.Add<AllCarsContainer>().allCars = {slot};

    SceneObject& pointer = slot.AddChild("ReversePointer");
    pointer.Add<HoverOverCar>();
    SceneObject& arrows = pointer.AddChild("Arrows");
    for (float ahead : {0.6f, 1.4f}) Markings::AddGuideArrow(arrows.AddChild("Arrow", kForward * ahead), 0.7f);
    pointer.Add<DisplayPointer>().pointingArrows = arrows;
}

void AddCharacterManager(Scene& scene, const LevelFramePlan& plan) {
    const auto isPickUp = [](const SpotPlan& spot) { return spot.action == ParkingType::ENTER; };
    SceneObject& object = scene.Add("Character Manager");
    auto& manager = object.Add<CharacterManager>();
    manager.InGameCharacter = DriverRig(plan.passengers);
    manager.isCharacterVisibleatStart = plan.driverWalksIn;
    // True for an empty route, as in free drive, and for one that doesn't begin with a pick-up.
    // The emptiness test must come first, because front() on an empty vector is undefined.
    manager.isCharacterAlreadyInside = plan.spots.empty() || !isPickUp(plan.spots.front());
    // Nobody is picked up through the door that faces the traffic.
    if (std::ranges::any_of(plan.spots, isPickUp)) manager.StartVehicleSide = VehicleSide::RIGHT;
    object.Add<ExitAfterWin>();
}

void AddRoute(Scene& scene, GamePlayManager& level, const std::vector<SpotPlan>& spots) {
    SceneObject& route = scene.Add("Parkings");
    SceneObject& tick = AddTickMark(scene);
    for (const SpotPlan& plan : spots) {
        MainParker& spot = BuildSpot(route, plan);
        spot.tickMark = tick;
        // Must run before the push below: the list is empty just for the first spot, which makes
        // that one active and the later ones inactive.
        spot.Owner().SetActive(level.allParkings.empty());
        level.allParkings.push_back(spot);
    }
    level.ArrowCam = {"ArrowCam", BuildCompass};
    level.arrow = scene.Add("TargetPin");
    Markings::BuildTargetPin(*level.arrow);
}

}  // namespace

GamePlayManager& BuildLevelFrame(Scene& scene, const LevelFramePlan& plan) {
    SceneObject& hub = scene.Add("Game Manager");
    GamePlayManager& level = hub.Add<GamePlayManager>();
    level.startupText = plan.startupText.empty() ? "" : Vantrel::GlobalLocalisation::FormatTextOrKey(plan.startupText);
    level.isRaining = plan.raining;
    level.manualSelect = true;
    hub.Add<DistanceCalculator>();
    hub.Add<LearnerPlates>();
    scene.Add("Level Manager").Add<Vantrel::LevelManager>();
    Dialogs::AddDialogManager(scene);
    AddPauseWindow(scene);

    AddCarsContainer(scene, plan);
    AddCharacterManager(scene, plan);
    AddChaseCamera(scene, plan.startPosition, plan.startHeading);
    // Free drive leaves the controller's ArrowCam and arrow unset here, as AddRoute is what fills
    // them.
    if (plan.freeDrive) {
        BuildFreeDriveStartScreen(scene, plan.pages);
    } else {
        AddRoute(scene, level, plan.spots);
        BuildStartPages(scene, plan.pages);
    }
    return level;
}

}  // namespace tarnhill
