/*
 * Carries out the fixed effects of the older colliders. An accepted contact first runs its
 * TriggerData and then the hook, through which the derived colliders reach Apply; only after that
 * does the gate apply its after-use rule.
 */
#include "framework/core/colliders/GenericCollider.h"

#include "engine/core/Log.h"
#include "framework/core/GameManager.h"
#include "framework/core/LevelManager.h"
#include "framework/core/ObjectHelper.h"

namespace tarnhill::Vantrel {

// Logs for each component created, with the object's name to show which one to convert.
void GenericCollider::OnCreate() {
    Log::Warning(
        "{} : All old colliders are replaced in favour of the new, more powerful, Game Collider (Add Component | "
        "Vantrel | Game Structure | Game Collider) and will in the future be removed. Please convert your game to use "
        "this new component.",
        Owner().name);
}

void GenericCollider::ProcessEnter(SceneObject& other) {
    Run(Enter, other);
    EnterOccurred(other);
}

void GenericCollider::ProcessStay(SceneObject& other) {
    Run(Within, other);
    StayOccurred(other);
}

void GenericCollider::ProcessLeave(SceneObject& other) {
    Run(Exit, other);
    ExitOccurred(other);
}

void GenericCollider::Run(const TriggerData& data, SceneObject& other) const {
    // Only the position is taken from the collider's object, not its rotation.
    if (data.InstantiateTemplate) Instantiate(data.InstantiateTemplate, Pose{Owner().Position()});
    if (data.AudioClip) GameManager::Instance()->PlayEffect(data.AudioClip);
    for (const auto& object : data.EnableObjects) ObjectHelper::SafeSetActive(object, true);
    // Runs after the enabling, so an object in both lists ends up inactive.
    for (const auto& object : data.DisableObjects) ObjectHelper::SafeSetActive(object, false);
    data.Callback.Raise(other);
}

void CoinCollider::Apply() {
    // The full change goes to both the player and the level when both flags are set; it isn't
    // shared out between them.
    if (Player* player = GameManager::SelectedPlayer(); player && ChangePlayerCoins) player->AddCoins(CoinChange);
    if (Level* level = GameManager::SelectedLevel(); level && ChangeLevelCoins) level->AddCoins(CoinChange);
}

void PointsCollider::Apply() {
    if (Player* player = GameManager::SelectedPlayer(); player && ChangePlayerPoints) player->AddPoints(PointsChange);
    if (Level* level = GameManager::SelectedLevel(); level && ChangeLevelPoints) level->AddPoints(PointsChange);
}

void HealthCollider::Apply() {
    if (Player* player = GameManager::SelectedPlayer()) player->SetHealth(player->Health() + HealthChange);
}

void StarCollider::Apply() {
    if (Level* level = LevelManager::CurrentLevel()) level->StarWon(StarNumber, true);
}

// Needs a LevelManager instance, also when OnlyWhenLevelRunning is off.
void EndLevelCollider::Apply() { LevelManager::Instance()->GameOver(wins, ShowDialogDelay); }

}  // namespace tarnhill::Vantrel
