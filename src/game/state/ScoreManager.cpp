/*
 * Keeps each balance in two places, a stored setting and a counter of the selected player. A write
 * goes to the counter first, and what the counter then holds is copied into the setting, so the
 * two agree afterwards. Reads use the setting alone and need no selected player.
 */
#include "game/state/ScoreManager.h"

#include "framework/core/GameManager.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

constexpr int kBlueprintsOfAchievement = 20;

// Looked up on each call, so a balance follows a change of selected player.
Vantrel::Player& SelectedPlayer() { return *Ref(Vantrel::GameManager::SelectedPlayer()); }

// The methods are const so that the constexpr balances below can be written: the values live in
// the preference store and the counter, not here.
struct Balance {
    Setting<int> stored;
    const char* counterName;

    Vantrel::Counter& Counter() const { return *SelectedPlayer().GetCounter(counterName); }

    void Set(int value) const {
        Counter().Set(value);
        stored = Counter().IntAmount();
    }

    void Update(int amount) const {
        Counter().Increase(amount);
        // Read back, not added up: if the counter's range ends at 100, adding 30 to 90 stores 100,
        // not 120.
        stored = Counter().IntAmount();
        SelectedPlayer().UpdatePlayerPrefs();
    }
};

constexpr Balance kCoins{{QelGameConstants::KEY_COINBALANCE, 0}, "Coins"};
constexpr Balance kBlueprints{{QelGameConstants::KEY_BLUEPRINTBALANCE, 0}, "BluePrints"};
constexpr Balance kKeys{{QelGameConstants::KEY_KEYSBALANCE, 0}, "Keys"};

}  // namespace

int ScoreManager::GetCoinBalance() { return kCoins.stored; }
int ScoreManager::GetBluePrintsBalance() { return kBlueprints.stored; }
int ScoreManager::GetKeysBalance() { return kKeys.stored; }

void ScoreManager::SetCoinBalance(int value) { kCoins.Set(value); }
void ScoreManager::SetBluePrintsBalance(int value) { kBlueprints.Set(value); }
void ScoreManager::SetKeysBalance(int value) { kKeys.Set(value); }

void ScoreManager::UpdateCoinBalance(int coins) { kCoins.Update(coins); }
void ScoreManager::UpdateKeysBalance(int keys) { kKeys.Update(keys); }

void ScoreManager::UpdateBluePrintBalance(int blueprints) {
    kBlueprints.Update(blueprints);
    // Equality, so that balances above 20 don't raise it again with each further blueprint.
    if (GetBluePrintsBalance() == kBlueprintsOfAchievement) {
        QelGameConstants::OnAchievementEarned().Raise(QelGameConstants::ACH_Blueprint_collector);
    }
}

int ScoreManager::hBluePrint() { return SelectedPlayer().GetCounterIndex(kBlueprints.counterName); }
int ScoreManager::hKeys() { return SelectedPlayer().GetCounterIndex(kKeys.counterName); }

}  // namespace tarnhill
