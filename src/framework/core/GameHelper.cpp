/*
 * Works out from the next world and the next level whether the current level is the last, and
 * records what completing it brings. A null next item counts as the end of its list.
 */
#include "framework/core/GameHelper.h"

#include "framework/core/GameManager.h"
#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel::GameHelper {

namespace {

World* NextWorld() { return GameManager::Instance()->Worlds().GetNextItem(); }
Level* NextLevel() { return GameManager::Instance()->Levels().GetNextItem(); }

void UnlockByCompletion(GameItem* item) {
    // Items that unlock in some other way are left as they are.
    if (!item || !item->UnlockWithCompletion) return;
    item->SetIsUnlocked(true);
    item->UpdatePlayerPrefs();
}

}  // namespace

bool IsUsingWorlds() { return !GameManager::Instance()->Worlds().Items().empty(); }
bool IsCurrentLevelLastInWorld() { return IsUsingWorlds() && !NextLevel(); }
bool IsCurrentLevelLastInGame() { return !NextWorld() && !NextLevel(); }
bool IsNextWorldUnlocked() { return NextWorld() && NextWorld()->IsUnlocked(); }

void ProcessCurrentLevelComplete() {
    // This has to be tested first, since the last level of the last world is also the last in its
    // world.
    if (IsCurrentLevelLastInGame()) {
        if (Player* player = GameManager::SelectedPlayer()) {
            player->SetIsGameWon(true);
            player->UpdatePlayerPrefs();
        }
    } else if (IsCurrentLevelLastInWorld()) {
        UnlockByCompletion(NextWorld());
    } else {
        UnlockByCompletion(NextLevel());
    }
    // Saving comes last, so that the preferences updated above are included.
    PreferencesFactory::Save();
}

}  // namespace tarnhill::Vantrel::GameHelper
