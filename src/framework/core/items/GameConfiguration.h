#pragma once

#include <memory>
#include <vector>

#include "framework/core/items/Counter.h"

namespace tarnhill::Vantrel {

/// The counters that each kind of item has. A game registers its own as the resource "GameConfiguration"; a new one
/// holds the framework's counters, which every list must keep.
class GameConfiguration {
public:
    enum class GameItemType { Character, Level, Player, World };
    using CounterList = std::vector<CounterConfiguration>;

    CounterList DefaultGameItemCounterConfiguration;
    CounterList CharacterCounterConfiguration;
    CounterList LevelCounterConfiguration;
    CounterList PlayerCounterConfiguration;
    CounterList WorldCounterConfiguration;

    GameConfiguration();

    static std::shared_ptr<GameConfiguration> Instance();
    /// Null when the game has registered none.
    static std::shared_ptr<GameConfiguration> LoadSingletonGameConfiguration();
    static void ReloadSingletonGameConfiguration();

    const CounterList* GetCounterConfiguration(GameItemType gameItemType) const;
};

}  // namespace tarnhill::Vantrel
