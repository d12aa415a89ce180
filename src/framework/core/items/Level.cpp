/*
 * Keeps a level's stars as bits of one `int`, beside its best time, and turns changes into queued
 * messages. Initialisation reads both values from the settings. `UpdatePlayerPrefs()` writes them
 * back under the same keys, and until it runs a change exists only in memory.
 */
#include "framework/core/items/Level.h"

#include "framework/core/GameManager.h"
#include "framework/core/messages/ItemMessages.h"

namespace tarnhill::Vantrel {

namespace {

constexpr int kMostStars = 32;

/// 0 for a number that has no bit.
int StarBit(int starNumber) {
    // The shifted 1 is unsigned so that star 32 can reach the top bit. Star 3 gives 4; stars 0 and
    // 33 give 0, which tests as not won and changes nothing in a mask.
    return starNumber >= 1 && starNumber <= kMostStars ? static_cast<int>(1u << (starNumber - 1)) : 0;
}

}  // namespace

void Level::SetStarsWon(int mask) {
    const int oldMask = std::exchange(starsWon, mask);
    if (IsInitialised() && mask != oldMask) Messenger().QueueMessage(StarsWonMessage(this, {mask, oldMask}));
}

bool Level::IsStarWon(int starNumber) const { return (starsWon & StarBit(starNumber)) != 0; }

void Level::StarWon(int starNumber, bool isWon) {
    // From mask 5 (stars 1 and 3), winning star 2 gives 7 and losing star 1 gives 4.
    SetStarsWon(isWon ? starsWon | StarBit(starNumber) : starsWon & ~StarBit(starNumber));
}

int Level::StarsWonCount() const {
    int count = 0;
    // Higher bits stay in the mask uncounted: mask 9 with a total of 3 counts as 1.
    for (int star = 1; star <= StarTotalCount; ++star) count += IsStarWon(star);
    return count;
}

void Level::CustomInitialisation() {
    progressCounter = &RequireCounter("Progress");
    starsWon = GetSettingInt("SW");
    TimeBest = GetSettingFloat("TimeBest");
}

void Level::UpdatePlayerPrefs() {
    GameItem::UpdatePlayerPrefs();
    SetSetting("SW", starsWon);
    SetSettingFloat("TimeBest", TimeBest);
}

const GameConfiguration::CounterList& Level::GetCounterConfiguration() const {
    return Configuration().LevelCounterConfiguration;
}

void Level::SendScoreChangedMessage(int newScore, int oldScore) {
    Messenger().QueueMessage(LevelScoreChangedMessage(this, {newScore, oldScore}));
}

void Level::SendHighScoreChangedMessage(int newHighScore, int previousHighScore) {
    Messenger().QueueMessage(LevelHighScoreChangedMessage(this, {newHighScore, previousHighScore}));
}

void Level::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    Messenger().QueueMessage(LevelCoinsChangedMessage(this, {newCoins, oldCoins}));
}

void LevelGameItemManager::OnSelectedChanged(Level* newSelection, Level* oldSelection) {
    GameManager::SafeQueueMessage(LevelChangedMessage(newSelection, oldSelection));
}

}  // namespace tarnhill::Vantrel
