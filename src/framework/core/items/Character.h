/*
 * Defines the character as a kind of game item, together with its manager. Both leave the general
 * work to their bases and supply just the names, the counter list and the selection message.
 */
#pragma once

#include "framework/core/items/GameItemManager.h"

namespace tarnhill::Vantrel {

class Character : public GameItem {
public:
    static constexpr const char* kTypeName = "Character";

    std::string IdentifierBase() const override { return kTypeName; }
    std::string IdentifierBasePrefs() const override { return "C"; }

protected:
    const GameConfiguration::CounterList& GetCounterConfiguration() const override;
};

class CharacterGameItemManager : public GameItemManager<Character> {
    void OnSelectedChanged(Character* newSelection, Character* oldSelection) override;
};

}  // namespace tarnhill::Vantrel
