#pragma once

#include <string>

#include "framework/core/actions/GameAction.h"
#include "framework/core/actions/GameItemBinding.h"

/// Actions on the running level, the selected player and any game item. They do nothing when their subject is absent.

namespace tarnhill::Vantrel {

/// An action that adds to a number.
template <class T>
struct GameActionChange : GameAction {
    T Amount;

    explicit GameActionChange(T amount = 1) : Amount(amount) {}
};

struct GameActionChangeLevelCoins : GameActionChange<int> {
    void Execute(bool isStart) override;
};

struct GameActionChangeLevelScore : GameActionChange<int> {
    void Execute(bool isStart) override;
};

struct GameActionChangePlayerCoins : GameActionChange<int> {
    void Execute(bool isStart) override;
};

struct GameActionChangePlayerScore : GameActionChange<int> {
    void Execute(bool isStart) override;
};

struct GameActionChangePlayerHealth : GameActionChange<float> {
    GameActionChangePlayerHealth() : GameActionChange(-0.1f) {}
    void Execute(bool isStart) override;
};

struct GameActionChangePlayerLives : GameActionChange<int> {
    GameActionChangePlayerLives() : GameActionChange(-1) {}
    void Execute(bool isStart) override;
};

struct GameActionLoseLevel : GameAction {
    void Execute(bool isStart) override;
};

struct GameActionWinLevel : GameAction {
    void Execute(bool isStart) override;
};

struct GameActionWinStar : GameAction {
    int StarNumber = 1;

    void Execute(bool isStart) override;
};

struct GameActionGameItemContextSelectableType : GameAction, GameItemBinding {};

/// Unlocks the item in memory only.
struct GameActionGameItemUnlock : GameActionGameItemContextSelectableType {
    void Execute(bool isStart) override;
};

/// Acts on the counter of the item that is bound when the action is initialised.
struct GameActionGameItemContextSelectableTypeCounter : GameActionGameItemContextSelectableType {
    std::string Counter;
    /// The one of the counter's type is used.
    int IntAmount = 0;
    float FloatAmount = 0;
    Vantrel::Counter* CounterReference = nullptr;

    void Initialise() override;
};

struct GameActionGameItemChangeCounterAmount : GameActionGameItemContextSelectableTypeCounter {
    void Execute(bool isStart) override;
};

struct GameActionGameItemSetCounterAmount : GameActionGameItemContextSelectableTypeCounter {
    void Execute(bool isStart) override;
};

}  // namespace tarnhill::Vantrel
