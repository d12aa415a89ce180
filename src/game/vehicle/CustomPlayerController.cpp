#include "game/vehicle/CustomPlayerController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/GameManager.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr int kLastSlowLesson = 4;
constexpr int kLastHarmlessLesson = 3;
constexpr float kSecondsPerContact = 0.7f;
constexpr float kSecondsPerCrash = 1;
constexpr int kWarningSeconds = 5;

bool IsLessonUpTo(int last) {
    const Vantrel::Level* level = Vantrel::GameManager::SelectedLevel();
    return level && level->Number() >= 1 && level->Number() <= last &&
           *QelGameConstants::gameMode == GameMode::Tarnhill;
}

const SceneObject* LastParkedSpot(const GamePlayManager& level) {
    const int number = level.currentParkingNumber;
    if (number < 0 || number >= std::ssize(level.allParkings) || !level.allParkings[number]) return nullptr;
    return &level.allParkings[number]->Owner();
}

void HideGrandparent(SceneObject& object) {
    SceneObject* hidden = &object;
    for (int i = 0; i < 2 && hidden->Parent(); ++i) hidden = hidden->Parent();
    hidden->SetActive(false);
}

void Warn(const std::string& message) {
    QelGameConstants::SelectedInstructorMood = "Stern";
    UIManager::ui->ShowNotificationPanel(message, false);
}

}  // namespace

void CustomPlayerController::OnStart() {
    if (IsLessonUpTo(kLastSlowLesson)) Owner().Require<VehicleControl>().carSetting.LimitForwardSpeed *= SpeedReduction;
}

void CustomPlayerController::OnFrame() {
    if (!Input::KeyDown(Key::O) || !GamePlayManager::gameManager) return;
    if (const SceneObject* spot = LastParkedSpot(*GamePlayManager::gameManager)) Owner().SetPosition(spot->Position());
}

void CustomPlayerController::OnCollisionEnter(const Collision& collision) {
    if (!UIManager::ui) return;
    msg1 = UIManager::ui->WatchOutIndicatorText.FormatValue();
    msg2 = UIManager::ui->OneMoreCrashNotificationText.FormatValue();
    GamePlayManager* level = GamePlayManager::gameManager;
    if (collision.collider.HasTag(Tags::kStreet) || IsLessonUpTo(kLastHarmlessLesson) ||
        (level && !level->IsDriving())) {
        return;
    }

    if (level) level->ignoredRule = false;
    if (!std::exchange(canTakeDamage, false)) return;
    After(kSecondsPerContact, [this] { CanTakeDamage(); });
    if (!readyToCollide || !level) return;

    Log::Debug("collider ============= : {}", collision.Other().name);
    CheckFatalHit(*level, collision.Other());
    if (noDamage && QelGameConstants::IsInGameDoubleDamageOn == 1) {
        if (level->currentDamage == 1) Warn(msg2);
        noDamage = false;
    } else {
        CountCrash(*level, collision.Other());
    }
}

void CustomPlayerController::CheckFatalHit(GamePlayManager& level, SceneObject& other) {
    if (other.tag == Tags::kPedestrian) {
        Log::Debug("Normal Pedestrain");
        other.SetActive(false);
        QelGameConstants::gameOverByPedestrian = true;
    } else if (other.tag == Tags::kMobilePedestrian) {
        Log::Debug("Mobile Pedestrain");
        HideGrandparent(other);
        QelGameConstants::gameOverByPedestrian = true;
    } else if (other.tag == Tags::kTrains) {
        Log::Debug("Trains hit");
        HideGrandparent(other);
        QelGameConstants::gameOverByTrains = true;
    } else {
        return;
    }
    level.currentDamage = 0;
    noDamage = false;
    if (const SceneObject* spot = level.currentParkingNumber > 0 ? LastParkedSpot(level) : nullptr) {
        Owner().Require<Rigidbody>().Halt();
        Owner().SetRotation(spot->Rotation());
    }
}

void CustomPlayerController::CountCrash(GamePlayManager& level, const SceneObject& other) {
    Log::Debug("other Object Name {}", other.name);
    const int health = --level.currentDamage;
    ++*GameConstants::citydamage;
    level.notificationTime = kWarningSeconds;
    noDamage = true;
    if (health == level.maxDamage - 1) Warn(msg1);
    if (health == 2 || health == 1) Warn(msg1);
    UIManager::ui->UpdateDamage();
    level.ignoredRule = false;
    if (health < 1 && !*GameConstants::isReviveOn) {
        level.currentGameState = AllGameStates::GAMELOSE;
        Log::Debug("death from here");
    }
    readyToCollide = false;
    After(kSecondsPerCrash, [this] { Collide(); });
    if (other.tag == Tags::kAi) level.gotHitwithAi = true;
}

}  // namespace tarnhill
