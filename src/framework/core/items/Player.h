/*
 * Declares the player, which joins plain progress fields with counters for lives and health, and
 * the manager that announces a change of player. Setters for the name and the win compare old and
 * new values themselves, while lives and health go straight to their counters, whose callbacks
 * lead to the messages. Progress fields are public and send nothing when written. The counter
 * accessors need an initialised player.
 */
#pragma once

#include "framework/core/items/GameItemManager.h"

namespace tarnhill::Vantrel {

/// The item that owns all other items' stored state. Players are numbered from 0.
class Player : public GameItem {
public:
    // This also names the stored selection: the player manager's key is "SelectedPlayer".
    static constexpr const char* kTypeName = "Player";

    /// The player's own record of progress, stored by `UpdatePlayerPrefs`.
    int MaximumWorld = 0;
    int MaximumLevel = 0;
    // `GameItemManager::StoreSelection()` updates these two when a manager without a parent
    // changes its selection.
    int SelectedWorld = 0;
    int SelectedLevel = 0;

    std::string IdentifierBase() const override { return kTypeName; }
    std::string IdentifierBasePrefs() const override { return "P"; }

    const std::string& CustomName() const { return customName; }
    void SetCustomName(std::string name);
    bool IsGameWon() const { return gameWon; }
    void SetIsGameWon(bool won);
    int Lives() const { return livesCounter->IntAmount(); }
    void SetLives(int lives) { livesCounter->Set(lives); }
    void AddLives(int lives) { livesCounter->Increase(lives); }
    /// From 0 to 1.
    float Health() const { return healthCounter->FloatAmount(); }
    void SetHealth(float health) { healthCounter->Set(health); }

    /// Forgets the progress, but not the name or the counters.
    virtual void Reset();
    void UpdatePlayerPrefs() override;
    void CounterIntAmountChanged(Counter& counter, int oldAmount) override;
    void CounterFloatAmountChanged(Counter& counter, float oldAmount) override;

protected:
    void CustomInitialisation() override;
    const GameConfiguration::CounterList& GetCounterConfiguration() const override;
    void SendScoreChangedMessage(int newScore, int oldScore) override;
    void SendHighScoreChangedMessage(int newHighScore, int oldHighScore) override;
    void SendCoinsChangedMessage(int newCoins, int oldCoins) override;

private:
    std::string customName;
    bool gameWon = false;
    // Both counters are null until `CustomInitialisation()` has looked them up.
    Counter* livesCounter = nullptr;
    Counter* healthCounter = nullptr;
};

class PlayerGameItemManager : public GameItemManager<Player> {
    void OnSelectedChanged(Vantrel::Player* newSelection, Vantrel::Player* oldSelection) override;
};

}  // namespace tarnhill::Vantrel
