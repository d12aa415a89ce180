/*
 * Builds the items of one kind in number order, keeps track of the selected one and works out
 * which can be bought with coins. Each way of loading empties the manager, adds the items one by
 * one and only then restores the stored selection, falling back to the first item. Later changes
 * go through `SetSelected()`, which tells the listeners before it stores the new number. Lookups
 * by number rest on `GetItemIndex()`, the coin queries on `CoinUnlockableItems()`. Except for
 * players, the selection lives in the selected player's settings, so there must be a selected
 * player before other kinds are loaded.
 */
#include "framework/core/items/GameItemManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/GameManager.h"
#include "framework/core/items/GenericGameItem.h"
#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel {

namespace {

// Lifts the price limit from a coin query, since no `int` price is above it.
constexpr int kAnyPrice = std::numeric_limits<int>::max();
constexpr int kPriceOfUndefinedItem = 10;

}  // namespace

template <class T>
GameItemManager<T>::GameItemManager(GameItem* parentItem) : parent(parentItem) {}

template <class T>
GameItemManager<T>::~GameItemManager() = default;

template <class T>
std::string GameItemManager<T>::TypeName() {
    return T::kTypeName;
}

// Loading -----------------------------------------------------------------------------------------------------------

template <class T>
void GameItemManager<T>::Load(int startNumber, int lastNumber, int valueToUnlock, bool loadFromResources) {
    if (loadFromResources) {
        Log::Warning(
            "Obsolete in v4.4: The Load() loadFromResources parameter no longer does anything. Either subclass the "
            "GameItems if you need custom data or call LoadData() on the GameItem manually.");
    }
    if (valueToUnlock != -1) {
        Log::Warning(
            "Obsolete in v4.4: The Load() valueToUnlock parameter no longer does anything as the value is loaded from "
            "the GameItem configuration files. Either call LoadAutomatic() or specify in configuration files instead.");
    }
    Clear();
    for (int number = startNumber; number <= lastNumber; ++number) {
        if (auto item = GameItem::LoadFromResources<T>(TypeName(), number)) {
            AddDefined(std::move(item));
        } else {
            AddBlank(number, kPriceOfUndefinedItem);
        }
    }
    SetupSelectedItem();
}

template <class T>
void GameItemManager<T>::LoadAutomatic(int startNumber, int lastNumber, int valueToUnlock, bool unlockWithCompletion,
                                       bool unlockWithCoins) {
    Clear();
    for (int number = startNumber; number <= lastNumber; ++number) {
        T& item = AddBlank(number, valueToUnlock);
        item.UnlockWithCompletion = unlockWithCompletion;
        item.UnlockWithCoins = unlockWithCoins;
    }
    SetupSelectedItem();
    UnlockFirstItem();
}

template <class T>
void GameItemManager<T>::LoadMasterWithOverrides(int startNumber, int lastNumber, const GameItemDefinition<T>& master,
                                                 const std::vector<NumberedGameItemReference<T>>& overrides) {
    Clear();
    // Numbers start again from 1 whatever the range: 5 to 8 makes items 1 to 4. Overrides are
    // matched against these new numbers, so one for number 2 replaces the second item and one for
    // number 6 goes unused.
    for (int number = 1; number <= lastNumber - startNumber + 1; ++number) {
        const auto own = std::ranges::find(overrides, number, &NumberedGameItemReference<T>::Number);
        std::unique_ptr<T> item = own != overrides.end() ? own->GameItemReference() : master();
        item->SetNumber(number);
        AddDefined(std::move(item));
    }
    SetupSelectedItem();
    if (!overrides.empty() && overrides.front().Number != 1) UnlockFirstItem();
}

template <class T>
void GameItemManager<T>::Clear() {
    // `selected` and `items` only point at what `owned` holds, so pointers handed out earlier are
    // dead after this.
    selected = nullptr;
    items.clear();
    owned.clear();
}

template <class T>
void GameItemManager<T>::AddDefined(std::unique_ptr<T> item) {
    item->InitialiseNonDataObjectValues(GameConfiguration::Instance(), GameManager::SelectedPlayer(),
                                        GameManager::Messenger());
    // The raw pointer is taken before the move empties `item`; the object itself stays where it
    // is.
    items.push_back(item.get());
    owned.push_back(std::move(item));
}

template <class T>
T& GameItemManager<T>::AddBlank(int number, int valueToUnlock) {
    auto item = std::make_unique<T>();
    item->Initialise(GameConfiguration::Instance(), GameManager::SelectedPlayer(), GameManager::Messenger(), number,
                     LocalisableText::CreateLocalised(), LocalisableText::CreateLocalised(), {}, valueToUnlock);
    items.push_back(item.get());
    return *owned.emplace_back(std::move(item));
}

template <class T>
void GameItemManager<T>::UnlockFirstItem() {
    if (items.empty() || items.front()->IsUnlocked()) return;
    T& first = *items.front();
    // Besides marking the item, this takes it off sale in `CoinUnlockableItems()`.
    first.StartUnlocked = true;
    first.SetIsUnlocked(true);
    first.SetIsUnlockedAnimationShown(true);
    first.UpdatePlayerPrefs();
}

// Selection ---------------------------------------------------------------------------------------------------------

template <class T>
std::string GameItemManager<T>::SelectionKey() const {
    // For levels this is "SelectedLevel"; a parent adds its prefix, so each world remembers a
    // level of its own.
    const std::string key = "Selected" + TypeName();
    return parent ? parent->FullKey(key) : key;
}

template <class T>
void GameItemManager<T>::SetupSelectedItem() {
    if (items.empty()) return;
    // Players use the shared preferences, because the record of which player is selected can't sit
    // inside one of the players. The field is assigned directly, so loading raises no selection
    // event.
    selected = GetItem(std::is_same_v<T, Player> ? PreferencesFactory::GetInt(SelectionKey(), -1)
                                                 : GameManager::SelectedPlayer()->GetSettingInt(SelectionKey(), -1));
    if (!selected) selected = items.front();
}

template <class T>
void GameItemManager<T>::StoreSelection() const {
    if (std::is_same_v<T, Player>) return PreferencesFactory::SetInt(SelectionKey(), selected->Number());
    Player& player = *GameManager::SelectedPlayer();
    player.SetSetting(SelectionKey(), selected->Number());
    // The player stores these two under the same keys, and would otherwise put the old selection back.
    if (std::is_same_v<T, World> && !parent) player.SelectedWorld = selected->Number();
    if (std::is_same_v<T, Level> && !parent) player.SelectedLevel = selected->Number();
}

template <class T>
void GameItemManager<T>::SetSelected(T* item) {
    if (!item) return;
    // The field changes first, so listeners that ask for `Selected()` already see the new item. A
    // first selection, or another object with the same number, is taken over silently.
    T* old = std::exchange(selected, item);
    if (!old || old->Number() == item->Number()) return;
    SelectedChanged.Raise(old, item);
    BaseSelectedChanged.Raise(old, item);
    OnSelectedChanged(item, old);
    // This reads `selected` afresh, so if a listener has changed the selection meanwhile, the
    // latest one is stored.
    StoreSelection();
}

// Lookups -----------------------------------------------------------------------------------------------------------

template <class T>
void GameItemManager<T>::ForEach(const std::function<void(T&)>& visit) {
    // The destructor clears the current item however the loop ends, also when `visit` throws.
    // `visit` must not load the manager anew, as the loop walks `items` itself.
    struct EndOfLoop {
        T*& current;
        ~EndOfLoop() { current = nullptr; }
    } endOfLoop{enumeratorCurrent};
    for (T* item : items) {
        enumeratorCurrent = item;
        visit(*item);
    }
}

template <class T>
int GameItemManager<T>::GetItemIndex(int number) const {
    const auto found = std::ranges::find(items, number, &GameItem::Number);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T>
T* GameItemManager<T>::Neighbour(int number, int offset) const {
    const int index = GetItemIndex(number);
    const int wanted = index + offset;
    // An unknown number has index -1, which an offset of 1 would turn into the first item, hence
    // the check on `index`. With items 5, 6 and 7, the one after 7 would be at index 3, which
    // equals the size, so the result is null.
    return index >= 0 && wanted >= 0 && wanted < std::ssize(items) ? items[wanted] : nullptr;
}

template <class T>
T* GameItemManager<T>::GetNextItem(const T* item) const {
    return item ? GetNextItem(item->Number()) : nullptr;
}

template <class T>
T* GameItemManager<T>::GetPreviousItem(const T* item) const {
    return item ? GetPreviousItem(item->Number()) : nullptr;
}

// Unlocking with coins ----------------------------------------------------------------------------------------------

template <class T>
std::vector<T*> GameItemManager<T>::CoinUnlockableItems(int currentValue, bool lockedOnly) const {
    std::vector<T*> unlockable;
    for (T* item : items) {
        // Items that start unlocked are never for sale; others already unlocked drop out only with
        // `lockedOnly`.
        const bool forSale = item->UnlockWithCoins && !item->StartUnlocked && !(lockedOnly && item->IsUnlocked());
        if (forSale && item->ValueToUnlock <= currentValue) unlockable.push_back(item);
    }
    return unlockable;
}

template <class T>
T* GameItemManager<T>::FirstCoinUnlockableItem(int currentValue, bool lockedOnly) const {
    const auto unlockable = CoinUnlockableItems(currentValue, lockedOnly);
    return unlockable.empty() ? nullptr : unlockable.front();
}

template <class T>
bool GameItemManager<T>::HasMoreLockedCoinUnlockableItems() const {
    return FirstCoinUnlockableItem(kAnyPrice, true) != nullptr;
}

template <class T>
int GameItemManager<T>::MinimumCoinsNeededToUnlock() const {
    const auto locked = CoinUnlockableItems(kAnyPrice, true);
    return locked.empty() ? -1 : std::ranges::min(locked, {}, &GameItem::ValueToUnlock)->ValueToUnlock;
}

template <class T>
int GameItemManager<T>::ExtraCoinsNeededToUnlock(int currentValue) const {
    const int minimum = MinimumCoinsNeededToUnlock();
    // With a cheapest price of 30, 12 coins give 18 and 50 coins give 0. The -1 is passed on, as
    // `std::max` would turn it into 0, which means affordable.
    return minimum == -1 ? -1 : std::max(0, minimum - currentValue);
}

template <class T>
bool GameItemManager<T>::CanTryCoinUnlocking(UnlockModeType unlockMode, int coins) const {
    if (unlockMode == UnlockModeType::GameItem) return false;
    if (unlockMode == UnlockModeType::NextLocked) return GetItemToTryCoinUnlocking(unlockMode, coins) != nullptr;
    // The random modes need any locked item within reach, `NextLocked` the first one in the list.
    // With locked prices of 50 and then 20, 30 coins are enough for the random modes only.
    return ExtraCoinsNeededToUnlock(coins) == 0;
}

template <class T>
T* GameItemManager<T>::GetItemToTryCoinUnlocking(UnlockModeType unlockMode, int coins, int failedUnlockAttempts,
                                                 int maxFailedUnlocks) const {
    if (unlockMode == UnlockModeType::GameItem) return nullptr;
    if (unlockMode == UnlockModeType::NextLocked) {
        // The search has no price limit and the price is compared afterwards, so a next item that
        // costs too much isn't skipped for a cheaper one behind it.
        T* next = FirstCoinUnlockableItem(kAnyPrice, true);
        return next && coins >= next->ValueToUnlock ? next : nullptr;
    }
    // With a maximum of 3, `RandomAll` includes unlocked items after 0 to 2 failed attempts and
    // only locked ones from 3 on.
    const bool lockedOnly = unlockMode == UnlockModeType::RandomLocked || failedUnlockAttempts >= maxFailedUnlocks;
    const auto candidates = CoinUnlockableItems(coins, lockedOnly);
    // The last candidate is drawn only when it is the only one left.
    return candidates.empty() ? nullptr : candidates[Random().Range(0, static_cast<int>(candidates.size()) - 1)];
}

// Untyped access ----------------------------------------------------------------------------------------------------

template <class T>
GameItem* GameItemManager<T>::BaseSelected() const {
    return selected;
}

template <class T>
void GameItemManager<T>::SetBaseSelected(GameItem* item) {
    // An item of another kind becomes null in the cast, and `SetSelected()` ignores null.
    SetSelected(dynamic_cast<T*>(item));
}

template <class T>
GameItem* GameItemManager<T>::BaseEnumeratorCurrent() const {
    return enumeratorCurrent;
}

template <class T>
GameItem* GameItemManager<T>::BaseGetItem(int number) const {
    return GetItem(number);
}

// The member bodies are in this source file, so other code can link only against the kinds listed
// here; a new kind needs its own line.
template class GameItemManager<Character>;
template class GameItemManager<GenericGameItem>;
template class GameItemManager<Level>;
template class GameItemManager<Player>;
template class GameItemManager<World>;

}  // namespace tarnhill::Vantrel
