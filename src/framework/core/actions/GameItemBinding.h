#pragma once

#include "framework/ui/items/GameItemContext.h"

namespace tarnhill::Vantrel {

/// The game item that an action or a condition is about.
class GameItemBinding {
public:
    GameItemContext Context;
    GameConfiguration::GameItemType GameItemType = GameConfiguration::GameItemType::Character;

    virtual ~GameItemBinding() = default;
    /// Null when the context finds nothing.
    Vantrel::GameItem* GameItem() { return Context.Resolve(GetIBaseGameItemManager(), item); }
    virtual IBaseGameItemManager* GetIBaseGameItemManager() const { return ManagerOf(GameItemType); }

private:
    Ref<Vantrel::GameItem> item;
};

}  // namespace tarnhill::Vantrel
