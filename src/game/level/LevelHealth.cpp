/*
 * Keeps the level's health and turns what the cars report into damage, warnings and a lost game.
 * HearTheCar connects the car events to the handlers below it. A counted crash goes through
 * TakeDamage and LoseWhenHealthGone, which share currentDamage, and a loss is just a change of
 * currentGameState.
 */
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/rules/RuleSteps.h"
#include "game/state/GameConstants.h"
#include "game/vehicle/CustomPlayerController.h"
#include "game/vehicle/SwitchCar.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/traffic/TrafficVolumes.h"

namespace tarnhill {

using namespace RuleSteps;

// What the cars read ----------------------------------------------------------------------------------------------

const SceneObject* GamePlayManager::LastParkedSpot() const {
    const int number = currentParkingNumber;
    // A number outside the list and an empty entry both give null, so callers must test the
    // result.
    if (number < 0 || number >= std::ssize(allParkings) || !allParkings[number]) return nullptr;
    return &allParkings[number]->Owner();
}

bool GamePlayManager::HasHud() const { return UIManager::ui; }

bool GamePlayManager::IsEngineStarted() const { return UIManager::ui && UIManager::ui->engineStarted; }

// Health and the state --------------------------------------------------------------------------------------------

void GamePlayManager::StartDriving() { currentGameState = AllGameStates::INGAME; }

void GamePlayManager::LoseTheGame() { currentGameState = AllGameStates::GAMELOSE; }

// Sets the state and pays nothing itself; the paying is done in PayWin.
void GamePlayManager::PayWinNextFrame() { currentGameState = AllGameStates::GAMEWIN; }

// Despite its name, currentDamage is the health left: it counts down from maxDamage, or from 1 in
// Extreme mode.
void GamePlayManager::TakeDamage(int points) { currentDamage -= points; }

void GamePlayManager::TakeAllHealth() { currentDamage = 0; }

bool GamePlayManager::LoseWhenHealthGone() {
    // Tests for 0 or less, because a crash after TakeAllHealth brings the count to -1. While a
    // revive is on, the level isn't lost however low the count is.
    if (currentDamage > 0 || GameConstants::isReviveOn) return false;
    LoseTheGame();
    return true;
}

void GamePlayManager::NoteIgnoredRule() { ignoredRule = true; }

// What the cars tell ----------------------------------------------------------------------------------------------

void GamePlayManager::HearTheCar() {
    // Any touch or collision clears ignoredRule, as CountCrash does too.
    const auto forgive = [this] { ignoredRule = false; };
    VehicleControl::Collided->Subscribe(this, forgive);
    CustomPlayerController::Touched->Subscribe(this, forgive);
    CustomPlayerController::HitFatally->Subscribe(this, [this](SceneObject& car) { TakeFatalHit(car); });
    CustomPlayerController::CrashedForFree->Subscribe(this, [this] { WarnAfterFreeCrash(); });
    CustomPlayerController::Crashed->Subscribe(this, [this](const SceneObject& other) { CountCrash(other); });
    SwitchCar::HandedOver->Subscribe(this, [this](SceneObject& car) { chagecarfortimetrial(car); });
    AIBehaviour::EmergencyVehicleBlocked->Subscribe(this, [](const std::string& reason) { ReportWarning(reason); });
}

/// The crash that follows at once takes the last point. A car that has parked before is turned as it stood there.
void GamePlayManager::TakeFatalHit(SceneObject& car) {
    TakeAllHealth();
    const SceneObject* spot = currentParkingNumber > 0 ? LastParkedSpot() : nullptr;
    if (!spot) return;
    car.Require<Rigidbody>().Halt();
    car.SetRotation(spot->Rotation());
}

void GamePlayManager::WarnAfterFreeCrash() {
    // A free crash takes no point, so the warning is due while exactly one is left.
    if (currentDamage == 1 && UIManager::ui) {
        InstructorSays(Mood::Stern, UIManager::ui->OneMoreCrashNotificationText.FormatValue());
    }
}

void GamePlayManager::CountCrash(const SceneObject& other) {
    constexpr int kWarningSeconds = 5;
    TakeDamage(1);
    notificationTime = kWarningSeconds;
    const std::string watchOut = UIManager::ui ? UIManager::ui->WatchOutIndicatorText.FormatValue() : "";
    // The first crash at full health that leaves 2 or 1 shows the same words twice, which restarts their time.
    if (currentDamage == maxDamage - 1) InstructorSays(Mood::Stern, watchOut);
    // With maxDamage 5, the crashes that leave 4, 2 and 1 warn and the one that leaves 3 doesn't.
    // With maxDamage 3, the first crash leaves 2 and meets both conditions.
    if (currentDamage == 2 || currentDamage == 1) InstructorSays(Mood::Stern, watchOut);
    RedrawHealth();
    ignoredRule = false;
    if (LoseWhenHealthGone()) Log::Debug("death from here");
    if (other.tag == Tags::kAi) gotHitwithAi = true;
}

}  // namespace tarnhill
