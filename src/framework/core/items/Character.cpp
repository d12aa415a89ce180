/*
 * Takes the character's counters from the game configuration and announces a changed selection
 * through a queued message that names the new character first, then the old one.
 */
#include "framework/core/items/Character.h"

#include "framework/core/GameManager.h"
#include "framework/core/messages/ItemMessages.h"

namespace tarnhill::Vantrel {

const GameConfiguration::CounterList& Character::GetCounterConfiguration() const {
    return Configuration().CharacterCounterConfiguration;
}

void CharacterGameItemManager::OnSelectedChanged(Character* newSelection, Character* oldSelection) {
    GameManager::SafeQueueMessage(CharacterChangedMessage(newSelection, oldSelection));
}

}  // namespace tarnhill::Vantrel
