/*
 * Runs a level as a state machine that is stepped once a frame and shares the car, its drag, its
 * health and the HUD. The first touch starts the driving, which steers the car and updates the
 * clock. A loss ends an extreme level at once; in other modes it leads to a revive offer, which
 * either returns to driving through Revive or runs out. Losses end in EndAsLost, which asks for
 * the end screen and stops further frames from being handled. The HUD and the car can be absent,
 * hence the null checks throughout.
 */
#include "game/level/GamePlayManager.h"

#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/LevelManager.h"
#include "framework/ui/dialogs/PauseWindow.h"
#include "game/level/GameData.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/RevivePopUp.h"
#include "game/level/hud/UIManager.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/state/Setting.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"
#include "game/vehicle/controls/Steering.h"

namespace tarnhill {
namespace {

constexpr float kHaltingDrag = 250;
constexpr float kHaltingAngularDrag = 200;
// From no drag, the halting value of 250 is reached in 2.5 seconds.
constexpr float kDragGrowthPerSecond = 100;
constexpr float kCabinWheelTravel = 200;  ///< Degrees at full lock.

void ReleasePedals() {
    if (UIManager::ui) UIManager::ui->ReleasePedals();
}

}  // namespace

bool GamePlayManager::isFreeMode() const { return *QelGameConstants::gameMode == GameMode::Open_World; }

int GamePlayManager::CurrentLevelNumber() const { return QelGameConstants::CurrentLevelNumber(); }

void GamePlayManager::OnFrame() {
    // EndAsLost leaves the state at `GAMELOSE`. Without this return, the next frame would handle
    // the same loss again while the end screen loads.
    if (isLeaving) return;
    DrawRoute();
    switch (currentGameState) {
        case AllGameStates::WAITING:
            if (Input::TouchCount() > 0 || Input::PointerDown()) currentGameState = AllGameStates::INGAME;
            break;
        case AllGameStates::INGAME:
            Drive();
            break;
        case AllGameStates::GAMEWIN:
            PayWin();
            break;
        case AllGameStates::GAMELOSE:
            *QelGameConstants::gameMode == GameMode::Extreme ? LoseExtremeLevel() : OfferRevive();
            break;
        case AllGameStates::REVIVE:
            AwaitRevive();
            break;
        case AllGameStates::OTHER:
            BringCarToHalt();
            break;
        case AllGameStates::PAUSED:
            break;
    }
}

// A finger lifted while the app is away may never be reported, which would leave a pedal held
// down. So the pedals are released both on leaving and on coming back.
void GamePlayManager::OnAppPause(bool) { ReleasePedals(); }

void GamePlayManager::OnAppFocus(bool) { ReleasePedals(); }

// Driving ---------------------------------------------------------------------------------------------------------

void GamePlayManager::Drive() {
    // Pausing doesn't change the state from `INGAME`, so this still runs in a paused level and the
    // same key can resume it.
    if (Input::BackPressed()) TogglePause();
    if (myCar) {
        Steer();
        TurnCabinWheel();
        if (UIManager::ui) UIManager::ui->UpdateSpeed(myCar->speed);
    }
    // Undoes the braking of the revive offer.
    if (myCarRigidbody) myCarRigidbody->drag = myCarRigidbody->angularDrag = 0;

    if (hasTimer && !isTimetrial) {
        // Both terms count from the scene's load, so the time spent waiting before play is given
        // back. With 120 seconds allowed, play begun at 8 and the scene now at 20, 108 remain.
        timeRemaining = maxTimeInSeconds + timeToStartGame - WholeSecondsSinceLoad();
    } else {
        settimer();
    }
    if (Input::KeyDown(Key::LeftShift)) WinTheGame();
}

void GamePlayManager::TogglePause() {
    // While a revive video runs, the back key is the video's.
    if (!UIManager::ui || IsShown(UIManager::ui->revivePanel)) return;
    const Vantrel::LevelManager* level = Vantrel::LevelManager::Instance();
    if (!level || !level->IsLevelPaused()) {
        UIManager::ui->Pause();
    } else if (Vantrel::PauseWindow* window = Vantrel::PauseWindow::Instance()) {
        window->Resume();
    }
}

void GamePlayManager::Steer() {
    const auto& factors = QelGameConstants::sensitivity;
    // The clamp keeps a setting outside the table from reading past its ends.
    const float sensitivity = factors[Clamp<int>(QelGameConstants::tiltSensitivity, 0, factors.size() - 1)];
    switch (*QelGameConstants::CurrentControlType) {
        case ControlType::TILTACCELEROMETER: {
            const float tilt = Input::Acceleration().x;
            // Multiplying by the absolute value squares the tilt but keeps its sign, which softens
            // small movements. Before the sensitivity is applied, a tilt of 0.5 steers by 0.5, but
            // one of 0.1 by only 0.02.
            myCar->CarSteer(tilt * std::abs(tilt) * sensitivity * 2);
            break;
        }
        case ControlType::TOUCHBUTTONS:
            myCar->CarSteer(Lerp(0.f, 7 * buttonSensitivity, 2 * Time::Delta()) * sensitivity);
            break;
        case ControlType::STEERING:
            if (const Steering* wheel = UIManager::ui ? UIManager::ui->steering() : nullptr) {
                myCar->CarSteer(wheel->GetAngle() * sensitivity);
            }
            break;
    }
}

void GamePlayManager::TurnCabinWheel() {
    if (!curCar || !curCar->steeringWheel) return;
    Vec3 angles = curCar->steeringWheel->LocalEulerAngles();
    // Half lock, a steer of 0.5, turns the wheel to -100 degrees. Only z is replaced, so the wheel
    // keeps the tilt it has on the other two axes.
    angles.z = -kCabinWheelTravel * Clamp(myCar->steer, -1, 1);
    curCar->steeringWheel->SetLocalEulerAngles(angles);
}

void GamePlayManager::settimer() {
    timer += Time::Delta();
    // The fraction is cut off, so 3.7 seconds of driving take 3 from the allowance.
    timeRemaining = maxTimeInSeconds - static_cast<int>(timer);
}

// Losing ----------------------------------------------------------------------------------------------------------

void GamePlayManager::LoseExtremeLevel() {
    gameOver = true;
    levelEnd = true;
    if (UIManager* hud = UIManager::ui) {
        hud->ShowRevivePanel(false);
        hud->HideOnScreenUI();
        hud->HideNotificationPanel();
        hud->UpdateStars(0);
    }
    if (AudioSource* engine = myCar ? myCar->Sibling<AudioSource>() : nullptr) engine->SetEnabled(false);
    SetShown(Scenes::Find("Rate us Button"), false);
    ForgetBrokenRules();
    EndAsLost();
    // This must follow EndAsLost, which sets the state to `GAMELOSE`.
    currentGameState = AllGameStates::OTHER;
}

void GamePlayManager::OfferRevive() {
    Time::SetScale(1);
    if (myCarRigidbody) {
        myCarRigidbody->Halt();
        // The full drag is set at once, so BringCarToHalt finds nothing left to add during the
        // offer. Drive clears it again after a revive.
        myCarRigidbody->drag = kHaltingDrag;
        myCarRigidbody->angularDrag = kHaltingAngularDrag;
        ReleasePedals();
    }
    currentGameState = AllGameStates::REVIVE;
    if (UIManager* hud = UIManager::ui) {
        hud->ShowRevivePanel(QelAdHelper::IsRewardedVideoAvailable());
        hud->HideNotificationPanel();
    }
}

void GamePlayManager::AwaitRevive() {
    Time::SetScale(1);
    BringCarToHalt();
    // The offer lasts only as long as the pop-up counts. If there is no pop-up, or it has stopped
    // counting, the level is lost in this frame.
    if (RevivePopUp::instance && RevivePopUp::instance->isCounting) return;
    LogReviveOutcome("time_over");
    EndAsLost();
}

void GamePlayManager::BringCarToHalt() {
    // Only the linear drag is tested; the angular drag grows by the same step and stops with it.
    if (!myCarRigidbody || myCarRigidbody->drag >= kHaltingDrag) return;
    myCarRigidbody->drag += kDragGrowthPerSecond * Time::Delta();
    myCarRigidbody->angularDrag += kDragGrowthPerSecond * Time::Delta();
}

void GamePlayManager::Revive() {
    if (Vantrel::PauseWindow* window = Vantrel::PauseWindow::Instance()) window->Resume();
    Time::SetScale(1);
    currentDamage = maxDamage;
    // Leaving `REVIVE` is what keeps AwaitRevive from ending the level once the pop-up stops
    // counting.
    currentGameState = AllGameStates::INGAME;
    if (UIManager* hud = UIManager::ui) {
        hud->ShowOnScreenUI();
        SetShown(hud->revivePanel, false);
        hud->UpdateDamage();
    }
}

void GamePlayManager::EndAsLost() {
    QelGameConstants::Level_win_lose = false;
    currentGameState = AllGameStates::GAMELOSE;
    // Several paths can end the level, some in the same frame; the exchange lets only the first
    // one load the scene.
    if (!std::exchange(isLeaving, true)) Scenes::Load("GameOver");
}

// For scene controls ----------------------------------------------------------------------------------------------

void GamePlayManager::RotateCamMission() {
    // Starting the camera adds the HUD's scene.
    if (CarCameras::instance) CarCameras::instance->StartCam();
}

// Ends the level directly, without passing through the `GAMELOSE` step that would offer a revive.
void GamePlayManager::TimeUp() {
    GameData::reasonToLose = "Time Up";
    levelEnd = true;
    EndAsLost();
}

std::string GamePlayManager::GetDuration() {
    constexpr int kBucket = 30;
    constexpr int kLongest = 300;
    const float seconds = Time::SinceSceneLoad();
    if (seconds > kLongest) return "300+";
    // At 75 seconds the quotient 2.5 rounds up to 3, giving "61 - 90". The minimum of 1 puts a
    // time of exactly 0 in the first bucket, "0 - 30".
    const int upper = std::max(1, static_cast<int>(std::ceil(seconds / kBucket))) * kBucket;
    // The first and the last bucket are named after the bound below them.
    const int lower = upper - kBucket + (upper == kBucket || upper == kLongest ? 0 : 1);
    return fmt::format("{} - {}", lower, upper);
}

bool GamePlayManager::GetLoadedSceneByName(std::string_view name) const { return Scenes::IsLoaded(name); }

// Loaded additively, so the level's scene stays in place underneath.
void GamePlayManager::Next() { Scenes::Load("Loading", LoadMode::Additive); }

void GamePlayManager::SaveUnlockedCars() { Stored::Save(); }

}  // namespace tarnhill
