/*
 * Totals a world's stars by asking each of its levels at call time, picks the world's counter
 * configuration, and queues a WorldChangedMessage, new world first, when the selected world
 * changes.
 */
#include "framework/core/items/World.h"

#include "framework/core/GameManager.h"
#include "framework/core/messages/ItemMessages.h"

namespace tarnhill::Vantrel {

int World::LevelStarCountTotal() const {
    int total = 0;
    for (const Level* level : levels) total += level->StarsWonCount();
    return total;
}

const GameConfiguration::CounterList& World::GetCounterConfiguration() const {
    return Configuration().WorldCounterConfiguration;
}

void WorldGameItemManager::OnSelectedChanged(World* newSelection, World* oldSelection) {
    GameManager::SafeQueueMessage(WorldChangedMessage(newSelection, oldSelection));
}

}  // namespace tarnhill::Vantrel
