#pragma once

#include "framework/core/items/Level.h"

namespace tarnhill::Vantrel {

/// A chapter of the game, which owns its levels.
class World : public GameItem {
public:
    static constexpr const char* kTypeName = "World";

    std::string IdentifierBase() const override { return kTypeName; }
    std::string IdentifierBasePrefs() const override { return "W"; }

    LevelGameItemManager& Levels() { return levels; }
    const LevelGameItemManager& Levels() const { return levels; }
    /// The stars won in all of its levels.
    int LevelStarCountTotal() const;

protected:
    const GameConfiguration::CounterList& GetCounterConfiguration() const override;

private:
    LevelGameItemManager levels{this};
};

class WorldGameItemManager : public GameItemManager<World> {
    void OnSelectedChanged(World* newSelection, World* oldSelection) override;
};

}  // namespace tarnhill::Vantrel
