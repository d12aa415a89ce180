#pragma once

#include <string>
#include <vector>

#include "content/hud/StartPages.h"
#include "content/parking/Spots.h"
#include "engine/core/Scenes.h"

namespace tarnhill {

class GamePlayManager;

/// What every level's scene needs, as plain values.
struct LevelFramePlan {
    Vec3 startPosition;  ///< On the ground.
    float startHeading = 0;
    std::vector<SpotPlan> spots;  ///< In driving order; none in free drive.
    StartPagesPlan pages;
    /// What the instructor says when the controls first appear: a localisation key or a plain text.
    std::string startupText;
    bool freeDrive = false;
    bool raining = false;       ///< The scene's object "Rain" travels with the car.
    bool driverWalksIn = true;  ///< False starts with the driver in the car.
    bool passengers = false;    ///< Others get in and out with the driver.
};

/// Builds the level controller ("Game Manager") with the framework's level manager and the pause window, the cars
/// container, the character manager, the guidance, the start pages, the chase camera and the spots, of which only
/// the first is active. However the level is won, the driver gets out and the level-complete screen follows.
///
/// The controller's other scene fields (relay, several cars, timer) can be set on the result.
GamePlayManager& BuildLevelFrame(Scene& scene, const LevelFramePlan& plan);

}  // namespace tarnhill
