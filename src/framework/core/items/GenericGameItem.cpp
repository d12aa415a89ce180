/*
 * Creates the generic items at setup, numbered from 1, and in `Coins` mode puts one shared price
 * in place of their own.
 */
#include "framework/core/items/GenericGameItem.h"

namespace tarnhill::Vantrel {

void GenericGameItemManager::GameSetup() {
    SingletonPersistant::GameSetup();
    if (!AutoCreateItems) return;
    items = std::make_unique<GameItemManager<GenericGameItem>>();
    items->Load(1, NumberOfItems);
    if (UnlockMode != GameItem::UnlockModeType::Coins) return;
    for (GenericGameItem* item : *items) item->ValueToUnlock = CoinsToUnlock;
}

}  // namespace tarnhill::Vantrel
