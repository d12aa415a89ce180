/*
 * Runs the actions on the level, the player and game items. Most look up their subject each time
 * they execute, so they follow a change of level or player and do nothing when there is none. The
 * counter actions work in two steps: Initialise looks up the counter by name and keeps the
 * pointer, and Execute changes that counter, so without Initialise they have no effect.
 */
#include "framework/core/actions/GameStateActions.h"

#include "engine/core/Log.h"
#include "framework/core/GameManager.h"
#include "framework/core/LevelManager.h"

namespace tarnhill::Vantrel {

void GameActionChangeLevelCoins::Execute(bool /*isStart*/) {
    if (Level* level = LevelManager::CurrentLevel()) level->AddCoins(Amount);
}

void GameActionChangeLevelScore::Execute(bool /*isStart*/) {
    if (Level* level = LevelManager::CurrentLevel()) level->AddPoints(Amount);
}

void GameActionChangePlayerCoins::Execute(bool /*isStart*/) {
    if (Player* player = GameManager::SelectedPlayer()) player->AddCoins(Amount);
}

void GameActionChangePlayerScore::Execute(bool /*isStart*/) {
    if (Player* player = GameManager::SelectedPlayer()) player->AddPoints(Amount);
}

void GameActionChangePlayerHealth::Execute(bool /*isStart*/) {
    // Adds to the health as it stands and applies no limit here: at 0.5 the default of -0.1 asks
    // for 0.4.
    if (Player* player = GameManager::SelectedPlayer()) player->SetHealth(player->Health() + Amount);
}

void GameActionChangePlayerLives::Execute(bool /*isStart*/) {
    Player* player = GameManager::SelectedPlayer();
    if (!player) return;
    Log::Debug("{} {}", player->Lives(), Amount);
    player->AddLives(Amount);
    // Reads the lives again, so the two log entries show the count before and after the change.
    Log::Debug("{} {}", player->Lives(), Amount);
}

void GameActionLoseLevel::Execute(bool /*isStart*/) {
    if (LevelManager::IsActive()) LevelManager::Instance()->GameOver(false);
}

void GameActionWinLevel::Execute(bool /*isStart*/) {
    if (LevelManager::IsActive()) LevelManager::Instance()->GameOver(true);
}

void GameActionWinStar::Execute(bool /*isStart*/) {
    if (Level* level = LevelManager::CurrentLevel()) level->StarWon(StarNumber, true);
}

void GameActionGameItemUnlock::Execute(bool /*isStart*/) {
    if (GameItem()) GameItem()->SetIsUnlocked(true);
}

void GameActionGameItemContextSelectableTypeCounter::Initialise() {
    // Also clears an earlier pointer when the item can't be found any more.
    CounterReference = GameItem() ? GameItem()->GetCounter(Counter) : nullptr;
    // Warns only when the item exists but lacks the counter; a missing item passes silently.
    if (GameItem() && !CounterReference) Warn("No counter \"" + Counter + "\" found");
}

void GameActionGameItemChangeCounterAmount::Execute(bool /*isStart*/) {
    if (!GameItem() || !CounterReference) return;
    // With IntAmount 2 and FloatAmount 0.5, an int counter goes up by 2 and a float counter by
    // 0.5. A negative amount lowers the counter.
    CounterReference->IsFloat() ? CounterReference->Increase(FloatAmount) : CounterReference->Increase(IntAmount);
}

void GameActionGameItemSetCounterAmount::Execute(bool /*isStart*/) {
    if (!GameItem() || !CounterReference) return;
    CounterReference->IsFloat() ? CounterReference->Set(FloatAmount) : CounterReference->Set(IntAmount);
}

}  // namespace tarnhill::Vantrel
