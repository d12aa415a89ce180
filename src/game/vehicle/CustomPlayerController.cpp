/*
 * Sifts the car's contacts through a chain of gates and reports the ones that count. A contact
 * must pass the exemptions, then the flags `canTakeDamage` and `readyToCollide`, which timers open
 * again. What is left is let off or charged through the static events, a fatal hit being announced
 * first.
 */
#include "game/vehicle/CustomPlayerController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "framework/core/GameManager.h"
#include "game/Layers.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/DrivingLevel.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr int kLastSlowLesson = 4;
constexpr int kLastHarmlessLesson = 3;
constexpr float kSecondsPerContact = 0.7f;
constexpr float kSecondsPerCrash = 1;

// False with no level selected or in another game mode, so full speed and the damage rules apply
// there.
bool IsLessonUpTo(int last) {
    const Vantrel::Level* level = Vantrel::GameManager::SelectedLevel();
    return level && level->Number() >= 1 && level->Number() <= last &&
           *QelGameConstants::gameMode == GameMode::Tarnhill;
}

// Climbs at most two levels: an object with one parent hides that parent, and a root hides itself.
void HideGrandparent(SceneObject& object) {
    SceneObject* hidden = &object;
    for (int i = 0; i < 2 && hidden->Parent(); ++i) hidden = hidden->Parent();
    hidden->SetActive(false);
}

}  // namespace

void CustomPlayerController::OnStart() {
    if (IsLessonUpTo(kLastSlowLesson)) Owner().Require<VehicleControl>().carSetting.LimitForwardSpeed *= SpeedReduction;
}

void CustomPlayerController::OnFrame() {
    const DrivingLevel* level = DrivingLevel::current;
    if (!Input::KeyDown(Key::O) || !level) return;
    if (const SceneObject* spot = level->LastParkedSpot()) Owner().SetPosition(spot->Position());
}

void CustomPlayerController::OnCollisionEnter(const Collision& collision) {
    // The warnings come from the HUD, so nothing counts before it is up.
    const DrivingLevel* level = DrivingLevel::current;
    if (!level || !level->HasHud()) return;
    if (collision.collider.HasTag(Tags::kStreet) || IsLessonUpTo(kLastHarmlessLesson) || !level->IsDriving()) return;

    Touched->Raise();
    // The flag closes even for contacts that the next gate drops. After a costly crash at 0 s, a
    // bump at 0.8 s finds `readyToCollide` still false but shuts this gate until 1.5 s, so another
    // at 1.2 s is ignored too.
    if (!std::exchange(canTakeDamage, false)) return;
    After(kSecondsPerContact, [this] { CanTakeDamage(); });
    if (!readyToCollide) return;

    Log::Debug("collider ============= : {}", collision.Other().name);
    if (CheckFatalHit(collision.Other())) {
        // Sends a fatal hit past the free-crash branch below, so it costs health even with the
        // option on.
        noDamage = false;
        HitFatally->Raise(Owner());
    }
    if (noDamage && QelGameConstants::IsInGameDoubleDamageOn == 1) {
        noDamage = false;
        CrashedForFree->Raise();
    } else {
        CountCrash(collision.Other());
    }
}

bool CustomPlayerController::CheckFatalHit(SceneObject& other) {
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
        return false;
    }
    return true;
}

void CustomPlayerController::CountCrash(const SceneObject& other) {
    Log::Debug("other Object Name {}", other.name);
    ++*GameConstants::citydamage;
    // Makes the next crash free while the option is on; a free one clears the flag, so the two
    // alternate.
    noDamage = true;
    Crashed->Raise(other);
    readyToCollide = false;
    After(kSecondsPerCrash, [this] { Collide(); });
}

}  // namespace tarnhill
