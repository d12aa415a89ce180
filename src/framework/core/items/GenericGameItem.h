#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/items/GameItemManager.h"

namespace tarnhill::Vantrel {

/// An item with no behaviour of its own, for a game that needs a fifth kind.
class GenericGameItem : public GameItem {
public:
    static constexpr const char* kTypeName = "GenericGameItem";

    std::string IdentifierBase() const override { return kTypeName; }
    std::string IdentifierBasePrefs() const override { return "GGI"; }
};

/// Owns the generic items. It must be created after `GameManager`.
class GenericGameItemManager : public SingletonPersistant<GenericGameItemManager> {
public:
    bool AutoCreateItems = false;
    int NumberOfItems = 10;
    GameItem::UnlockModeType UnlockMode = GameItem::UnlockModeType::Custom;
    int CoinsToUnlock = 10;

    /// Null unless `AutoCreateItems` is set.
    GameItemManager<GenericGameItem>* GenericGameItems() const { return items.get(); }

private:
    void GameSetup() override;

    std::unique_ptr<GameItemManager<GenericGameItem>> items;
};

}  // namespace tarnhill::Vantrel
