/*
 * Assembles conditions from three parts: a test with its stored settings, a subject and a property
 * of that subject. The templates fetch the item, read the property and hand the value to `Holds`,
 * or compare it directly in the case of counters. Apart from the comparison of two items, each
 * finished condition is an alias of such a template. To be created from a record, a new one also
 * needs an entry in the table of condition classes.
 */
#pragma once

#include <functional>
#include <string>

#include "framework/core/GameManager.h"
#include "framework/core/actions/GameCondition.h"
#include "framework/core/actions/GameItemBinding.h"

/// Conditions on the selected level, the selected player and any game item. An absent subject fails the condition.

namespace tarnhill::Vantrel {

struct GameConditionBool : GameCondition {
    bool Value = true;

    // `Value` set to false reverses the test: `GameConditionLevelUnlocked` then holds for a locked
    // level, but still not when no level is selected.
    bool Holds(bool actual) const { return actual == Value; }
};

template <class T>
struct GameConditionNumber : GameCondition {
    // With both defaults the test reads "less than 0", so a count of 0 fails it.
    GameConditionHelper::ComparisonType Comparison = GameConditionHelper::ComparisonType::LessThan;
    T Value = 0;

    bool Holds(T actual) const { return GameConditionHelper::CompareNumbers(actual, Comparison, Value); }
};

using GameConditionInt = GameConditionNumber<int>;
using GameConditionFloat = GameConditionNumber<float>;

/// Tests one property of the item that `Subject` gives.
template <class Test, auto Subject, auto Property>
struct GameConditionOnSelected : Test {
    // The check on the left keeps `std::invoke` from getting an absent subject. `std::invoke`
    // treats member functions and data members alike, so `Property` can be either. `this->` is
    // required because `Holds` comes from a base that depends on a template parameter.
    bool Evaluate() override { return Subject() && this->Holds(std::invoke(Property, Subject())); }
};

using GameConditionLevelCoins = GameConditionOnSelected<GameConditionInt, GameManager::SelectedLevel, &GameItem::Coins>;
using GameConditionLevelScore = GameConditionOnSelected<GameConditionInt, GameManager::SelectedLevel, &GameItem::Score>;
using GameConditionLevelUnlocked =
    GameConditionOnSelected<GameConditionBool, GameManager::SelectedLevel, &GameItem::IsUnlocked>;
using GameConditionPlayerCoins =
    GameConditionOnSelected<GameConditionInt, GameManager::SelectedPlayer, &GameItem::Coins>;
using GameConditionPlayerScore =
    GameConditionOnSelected<GameConditionInt, GameManager::SelectedPlayer, &GameItem::Score>;
using GameConditionPlayerLives = GameConditionOnSelected<GameConditionInt, GameManager::SelectedPlayer, &Player::Lives>;
using GameConditionPlayerHealth =
    GameConditionOnSelected<GameConditionFloat, GameManager::SelectedPlayer, &Player::Health>;

/// Tests one property of the bound item.
template <class Test, auto Property>
struct GameConditionOnItem : Test, GameItemBinding {
    // `Property` can also be a free function that takes the item, as `PlayerHasCoinsToUnlock`
    // does.
    bool Evaluate() override { return GameItem() && this->Holds(std::invoke(Property, GameItem())); }
};

/// A test about buying the bound item, which names no trigger messages.
template <auto Property>
struct GameConditionOnPurchase : GameConditionOnItem<GameConditionBool, Property> {
    // `ConditionalAction` still tests such a condition every frame, because `GetListeningMessages`
    // doesn't consult this list.
    std::vector<std::type_index> GetTriggerMessages() const override { return {}; }
};

using GameConditionGameItemCanUnlockWithCoins = GameConditionOnPurchase<&GameItem::UnlockWithCoins>;
using GameConditionGameItemCanUnlockWithCompletion =
    GameConditionOnItem<GameConditionBool, &GameItem::UnlockWithCompletion>;
using GameConditionGameItemUnlocked = GameConditionOnItem<GameConditionBool, &GameItem::IsUnlocked>;
using GameConditionGameItemCoins = GameConditionOnItem<GameConditionInt, &GameItem::Coins>;
using GameConditionGameItemScore = GameConditionOnItem<GameConditionInt, &GameItem::Score>;

/// The item is for sale and the selected player can pay for it.
inline bool PlayerHasCoinsToUnlock(const GameItem* item) {
    // Exactly the price is enough: 100 coins pay for an item at 100. A condition with `Value` set
    // to false also holds for an item that isn't for sale.
    return item->UnlockWithCoins && GameManager::SelectedPlayer()->Coins() >= item->ValueToUnlock;
}
using GameConditionGameItemPlayerHasCoinsToUnlock = GameConditionOnPurchase<PlayerHasCoinsToUnlock>;

/// Compares a counter of the bound item with the amount of the counter's type.
template <auto IntProperty, auto FloatProperty>
struct GameConditionOnCounter : GameCondition, GameItemBinding {
    std::string Counter;
    GameConditionHelper::ComparisonType Comparison = GameConditionHelper::ComparisonType::LessThan;
    // Only the amount of the counter's own type counts. A float counter with `IntAmount` 5 and
    // `FloatAmount` 0 is compared with 0.
    int IntAmount = 0;
    float FloatAmount = 0;

    bool Evaluate() override {
        using GameConditionHelper::CompareNumbers;
        // The type is qualified because the member `Counter`, the name to look up, hides the class
        // within this struct.
        const Vantrel::Counter* counter = GameItem() ? GameItem()->GetCounter(Counter) : nullptr;
        // Without an item or a counter the answer is false for every comparison, `NotEqual`
        // included.
        if (!counter) return false;
        return counter->IsFloat() ? CompareNumbers(std::invoke(FloatProperty, counter), Comparison, FloatAmount)
                                  : CompareNumbers(std::invoke(IntProperty, counter), Comparison, IntAmount);
    }
};

using GameConditionGameItemCounterAmount = GameConditionOnCounter<&Counter::IntAmount, &Counter::FloatAmount>;
using GameConditionGameItemCounterAmountBest =
    GameConditionOnCounter<&Counter::IntAmountBest, &Counter::FloatAmountBest>;

/// Two contexts of one kind find the same item.
class GameConditionGameItemMatchesGameItem : public GameCondition, public GameItemBinding {
public:
    GameItemContext SecondContext;

    Vantrel::GameItem* SecondGameItem() { return SecondContext.Resolve(GetIBaseGameItemManager(), secondItem); }
    bool Evaluate() override {
        // Items match by number and not by address. If either is absent the answer is false, even
        // when both are.
        return GameItem() && SecondGameItem() && GameItem()->Number() == SecondGameItem()->Number();
    }

private:
    // Handed to `Resolve` for the second context alone, apart from whatever the binding keeps for
    // the first.
    Ref<Vantrel::GameItem> secondItem;
};

}  // namespace tarnhill::Vantrel
