/*
 * Holds a player's progress, name, lives and health, and reports their changes as queued messages.
 * Initialisation clears the progress, looks up the two counters and then reads the stored values;
 * `UpdatePlayerPrefs()` writes them back under the same keys. Changes to lives and health arrive
 * through the counter callbacks, which pick the message by comparing the counter's address.
 */
#include "framework/core/items/Player.h"

#include "framework/core/GameManager.h"
#include "framework/core/messages/ItemMessages.h"

namespace tarnhill::Vantrel {

void Player::SetCustomName(std::string name) {
    const std::string oldName = std::exchange(customName, std::move(name));
    // The comparison uses the field, because `name` has been moved from. Setting the same name
    // again sends nothing.
    if (IsInitialised() && customName != oldName)
        Messenger().QueueMessage(CustomNameChangedMessage(customName, oldName));
}

void Player::SetIsGameWon(bool won) {
    const bool wasWon = std::exchange(gameWon, won);
    // Only the step from not won to won is announced; winning again or taking the win back is
    // silent.
    if (IsInitialised() && won && !wasWon) Messenger().QueueMessage(GameWonMessage());
}

void Player::Reset() {
    // These are plain assignments, so no message goes out, and the stored values stay until
    // `UpdatePlayerPrefs()` runs.
    MaximumWorld = MaximumLevel = SelectedWorld = SelectedLevel = 0;
    gameWon = false;
}

void Player::CustomInitialisation() {
    // This must come before the reads below, which use the current field values as defaults:
    // progress with no stored value becomes 0. The name isn't reset, so it falls back to what it
    // was.
    Reset();
    livesCounter = &RequireCounter("Lives");
    healthCounter = &RequireCounter("Health");
    gameWon = GetSettingBool("IsGameWon", gameWon);
    customName = GetSettingString("CustomName", customName);
    MaximumWorld = GetSettingInt("MaximumWorld", MaximumWorld);
    MaximumLevel = GetSettingInt("MaximumLevel", MaximumLevel);
    SelectedWorld = GetSettingInt("SelectedWorld", SelectedWorld);
    SelectedLevel = GetSettingInt("SelectedLevel", SelectedLevel);
}

void Player::UpdatePlayerPrefs() {
    SetSetting("CustomName", customName);
    SetSetting("IsGameWon", gameWon);
    SetSetting("MaximumWorld", MaximumWorld);
    SetSetting("MaximumLevel", MaximumLevel);
    // Item managers without a parent store their selection under these two keys as well, so the
    // fields must follow each change of selection.
    SetSetting("SelectedWorld", SelectedWorld);
    SetSetting("SelectedLevel", SelectedLevel);
    GameItem::UpdatePlayerPrefs();
}

const GameConfiguration::CounterList& Player::GetCounterConfiguration() const {
    return Configuration().PlayerCounterConfiguration;
}

void Player::CounterIntAmountChanged(Counter& counter, int oldAmount) {
    if (IsInitialised() && &counter == livesCounter) {
        Messenger().QueueMessage(LivesChangedMessage(counter.IntAmount(), oldAmount));
    } else if (IsInitialised() && &counter == healthCounter) {
        Messenger().QueueMessage(HealthChangedMessage(counter.GetInt(), static_cast<float>(oldAmount)));
    }
    // The base gets the change of every counter, lives and health included.
    GameItem::CounterIntAmountChanged(counter, oldAmount);
}

void Player::CounterFloatAmountChanged(Counter& counter, float oldAmount) {
    if (IsInitialised() && &counter == healthCounter) {
        Messenger().QueueMessage(HealthChangedMessage(counter.FloatAmount(), oldAmount));
    }
    GameItem::CounterFloatAmountChanged(counter, oldAmount);
}

void Player::SendScoreChangedMessage(int newScore, int oldScore) {
    Messenger().QueueMessage(PlayerScoreChangedMessage(this, {newScore, oldScore}));
}

void Player::SendHighScoreChangedMessage(int newHighScore, int previousHighScore) {
    Messenger().QueueMessage(PlayerHighScoreChangedMessage(this, {newHighScore, previousHighScore}));
}

void Player::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    Messenger().QueueMessage(PlayerCoinsChangedMessage(this, {newCoins, oldCoins}));
}

void PlayerGameItemManager::OnSelectedChanged(Player* newSelection, Player* oldSelection) {
    GameManager::SafeQueueMessage(PlayerChangedMessage(newSelection, oldSelection));
}

}  // namespace tarnhill::Vantrel
