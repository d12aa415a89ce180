#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/items/GameItem.h"

namespace tarnhill::Vantrel {

/// An item manager, for code that doesn't know the kind of its items.
class IBaseGameItemManager : public Object {
public:
    /// How an unlock button picks the item to spend coins on; with `GameItem` the caller names it.
    enum class UnlockModeType { RandomAll, RandomLocked, NextLocked, GameItem };

    /// Raised with the old and the new selection.
    Event<GameItem*, GameItem*> BaseSelectedChanged;

    virtual GameItem* BaseSelected() const = 0;
    virtual void SetBaseSelected(GameItem* item) = 0;
    virtual GameItem* BaseEnumeratorCurrent() const = 0;
    virtual GameItem* BaseGetItem(int number) const = 0;
};

/// The definition that one number takes in place of the master's.
template <class T>
struct NumberedGameItemReference {
    int Number = 0;
    GameItemDefinition<T> GameItemReference;
};

/// Owns the items of one kind, in number order, and stores which of them is selected. Lookups give null when there
/// is no such item. `T` is one of the framework's five kinds.
template <class T>
class GameItemManager : public IBaseGameItemManager {
public:
    /// Raised with the old and the new selection, once loading is over.
    Event<T*, T*> SelectedChanged;
    /// Raised by the unlock buttons.
    Event<T*> Unlocked;

    /// The selection is stored under the prefix of `parentItem`, a world for its levels.
    explicit GameItemManager(GameItem* parentItem = nullptr);
    ~GameItemManager() override;

    static std::string TypeName();
    GameItem* Parent() const { return parent; }

    /// Makes each item from its registered definition; one that has none is blank and costs 10 coins.
    /// The last two arguments are obsolete and only bring a warning.
    void Load(int startNumber, int lastNumber, int valueToUnlock = -1, bool loadFromResources = false);
    /// Makes blank items, the first of them unlocked.
    void LoadAutomatic(int startNumber, int lastNumber, int valueToUnlock = -1, bool unlockWithCompletion = false,
                       bool unlockWithCoins = false);
    /// Makes as many items as the range holds, numbered from 1.
    void LoadMasterWithOverrides(int startNumber, int lastNumber, const GameItemDefinition<T>& master,
                                 const std::vector<NumberedGameItemReference<T>>& overrides);

    const std::vector<T*>& Items() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    /// Visits the items with `EnumeratorCurrent` standing at each, which is what a `FromLoop` context captures.
    void ForEach(const std::function<void(T&)>& visit);
    T* EnumeratorCurrent() const { return enumeratorCurrent; }

    /// Null only while the manager is empty.
    T* Selected() const { return selected; }
    /// Announces and stores a change; the caller saves the store. An item that isn't there changes nothing.
    void SetSelected(T* item);
    void SetSelected(int number) { SetSelected(GetItem(number)); }
    void SelectNext() { SetSelected(GetNextItem()); }
    void SelectPrevious() { SetSelected(GetPreviousItem()); }

    /// -1 when there is no such item.
    int GetItemIndex(int number) const;
    T* GetItem(int number) const { return Neighbour(number, 0); }
    T* GetNextItem() const { return GetNextItem(selected); }
    T* GetNextItem(const T* item) const;
    T* GetNextItem(int number) const { return Neighbour(number, 1); }
    T* GetPreviousItem() const { return GetPreviousItem(selected); }
    T* GetPreviousItem(const T* item) const;
    T* GetPreviousItem(int number) const { return Neighbour(number, -1); }

    /// The items that `currentValue` coins can pay for.
    std::vector<T*> CoinUnlockableItems(int currentValue, bool lockedOnly = false) const;
    std::vector<T*> UnlockableItems(int currentValue, bool lockedOnly = false) const {
        return CoinUnlockableItems(currentValue, lockedOnly);
    }
    T* FirstCoinUnlockableItem(int currentValue, bool lockedOnly = false) const;
    bool HasMoreLockedCoinUnlockableItems() const;
    /// Both are -1 when no locked item can be bought.
    int MinimumCoinsNeededToUnlock() const;
    int ExtraCoinsNeededToUnlock(int currentValue) const;
    int MinimumValueToUnlock() const { return MinimumCoinsNeededToUnlock(); }
    int ExtraValueNeededToUnlock(int currentValue) const { return ExtraCoinsNeededToUnlock(currentValue); }
    bool CanTryCoinUnlocking(UnlockModeType unlockMode, int coins) const;
    /// `RandomAll` may draw an unlocked item until `maxFailedUnlocks` attempts have failed.
    T* GetItemToTryCoinUnlocking(UnlockModeType unlockMode, int coins, int failedUnlockAttempts = 0,
                                 int maxFailedUnlocks = 999) const;

    GameItem* BaseSelected() const override;
    void SetBaseSelected(GameItem* item) override;
    GameItem* BaseEnumeratorCurrent() const override;
    GameItem* BaseGetItem(int number) const override;

protected:
    virtual void OnSelectedChanged(T* /*newSelection*/, T* /*oldSelection*/) {}

private:
    void Clear();
    void AddDefined(std::unique_ptr<T> item);
    T& AddBlank(int number, int valueToUnlock);
    void UnlockFirstItem();
    void SetupSelectedItem();
    void StoreSelection() const;
    std::string SelectionKey() const;
    T* Neighbour(int number, int offset) const;

    std::vector<std::unique_ptr<T>> owned;
    std::vector<T*> items;
    T* selected = nullptr;
    T* enumeratorCurrent = nullptr;
    GameItem* parent;
};

}  // namespace tarnhill::Vantrel
