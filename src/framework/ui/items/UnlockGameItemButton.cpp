/*
 * Runs a purchase from click to payment. `Unlock` picks a candidate and checks the coins,
 * `DisplayUnlockWindow` announces the result and counts failed draws, and `ProcessUnlock` pays and
 * reports. Dialogs may come between these steps, so `itemToUnlock` and `alreadyUnlocked` carry the
 * choice across them. Separately, `OnFrame` keeps the button's usability in step with coins and
 * locks.
 */
#include "framework/ui/items/UnlockGameItemButton.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "framework/core/GameHooks.h"
#include "framework/core/GameManager.h"
#include "framework/core/items/GenericGameItem.h"

namespace tarnhill::Vantrel {

namespace {

using ManagerMode = IBaseGameItemManager::UnlockModeType;

/// A setting of the player.
template <class T>
std::string FailedAttemptsKey() {
    // The type name as prefix gives each kind its own count.
    return std::string(T::kTypeName) + ".FailedUnlockAttempts";
}

// A player must be selected, since the result is a reference.
Player& CurrentPlayer() { return *Ref<Player>(GameManager::SelectedPlayer()); }

}  // namespace

// `AlreadyUnlockedText2` copies a text of `CanNotUnlockWindow`, which must therefore stay declared
// before it.
template <class T>
UnlockGameItemButton<T>::UnlockGameItemButton()
    : CanNotUnlockWindow(UnlockWindow::WithKeys(T::kTypeName, "NotEnoughCoins", "Existing.Text2")),
      ConfirmWindow(UnlockWindow::WithKeys(T::kTypeName, "Confirm.Text1")),
      UnlockedWindow(UnlockWindow::WithKeys(T::kTypeName, "New.Text1", "New.Text2")),
      AlreadyUnlockedText1(LocalisableText::CreateLocalised(std::string(T::kTypeName) + ".Unlock.Existing.Text1")),
      AlreadyUnlockedText2(CanNotUnlockWindow.Text2) {
    CanNotUnlockWindow.SpriteType = DialogSpriteType::None;
}

template <class T>
void UnlockGameItemButton<T>::OnCreate() {
    using enum GameItemContext::ContextModeType;
    // The mode is set before the base `OnCreate`, which captures the item only if it already sees
    // `FromLoop`. The random and next modes leave the context as it was.
    if (UnlockMode == UnlockModeType::Selected) this->Context.ContextMode = Selected;
    if (UnlockMode == UnlockModeType::ByNumber) this->Context.ContextMode = ByNumber;
    if (UnlockMode == UnlockModeType::FromLoop) this->Context.ContextMode = FromLoop;
    if (UnlockMode == UnlockModeType::Reference) this->Context.ContextMode = Reference;
    GameItemContextBase::OnCreate();
    this->Owner().template Require<Button>().onClick.Subscribe(this, [this] { Unlock(); });
}

template <class T>
ManagerMode UnlockGameItemButton<T>::ConvertToGameItemManagerUnlockMode() const {
    switch (UnlockMode) {
        case UnlockModeType::RandomAll:
            return ManagerMode::RandomAll;
        case UnlockModeType::RandomLocked:
            return ManagerMode::RandomLocked;
        case UnlockModeType::NextLocked:
            return ManagerMode::NextLocked;
        // The four context modes all mean the bound item.
        default:
            return ManagerMode::GameItem;
    }
}

template <class T>
bool UnlockGameItemButton<T>::CanUnlock() {
    const GameItemManager<T>* manager = this->GetGameItemManager();
    if (!manager) return false;
    // Here coins do not count: the button stays usable while something is left to buy, and a click
    // without enough coins opens `CanNotUnlockWindow`.
    if (!DisableIfCanNotUnlock) return manager->HasMoreLockedCoinUnlockableItems();
    const ManagerMode mode = ConvertToGameItemManagerUnlockMode();
    if (mode != ManagerMode::GameItem) return manager->CanTryCoinUnlocking(mode, CurrentPlayer().Coins());
    const GameItem* bound = this->GameItem();
    // Having exactly the price is enough: 50 coins buy an item that costs 50.
    return bound && !bound->IsUnlocked() && CurrentPlayer().Coins() >= bound->ValueToUnlock;
}

template <class T>
void UnlockGameItemButton<T>::OnFrame() {
    // Asked again on every call, so a change in coins or locks needs no listener. The button is
    // required, the animation optional.
    const bool usable = CanUnlock();
    this->Owner().template Require<Button>().interactable = usable;
    if (auto* animation = this->template Sibling<Animation>()) animation->SetEnabled(usable);
}

template <class T>
void UnlockGameItemButton<T>::Unlock() {
    const GameItemManager<T>* manager = this->GetGameItemManager();
    if (!manager) return;
    const Player& player = CurrentPlayer();
    const ManagerMode mode = ConvertToGameItemManagerUnlockMode();
    // The stored count of failed draws and its limit go to the manager, which makes the choice.
    T* candidate = mode == ManagerMode::GameItem
                       ? this->template GetGameItem<T>()
                       : manager->GetItemToTryCoinUnlocking(
                             mode, player.Coins(), player.GetSettingInt(FailedAttemptsKey<T>()), MaxFailedUnlocks);
    if (candidate) {
        itemToUnlock = candidate;
        // Remembered now, because the purchase itself marks the item as unlocked and a later look
        // could not tell a new item from a repeated one.
        alreadyUnlocked = candidate->IsUnlocked();
    }

    // The null test must come first, as the price is read from the candidate.
    if (!candidate || player.Coins() < candidate->ValueToUnlock) {
        CanNotUnlockWindow.Show(itemToUnlock, DialogButtonsType::Ok);
    } else if (ShowConfirmWindow) {
        // Any answer but Ok ends here, with no coins spent and no count changed.
        ConfirmWindow.Show(candidate, DialogButtonsType::OkCancel, this, [this](bool ok) {
            if (ok) DisplayUnlockWindow();
        });
    } else {
        DisplayUnlockWindow();
    }
}

template <class T>
void UnlockGameItemButton<T>::DisplayUnlockWindow() {
    if (!ShowUnlockWindow) return ProcessUnlock();
    Player& player = CurrentPlayer();
    const std::string key = FailedAttemptsKey<T>();
    // Counts repeats in a row: two unlocked draws take it from 0 to 2, and a locked item sets it
    // back to 0.
    player.SetSetting(key, alreadyUnlocked ? player.GetSettingInt(key) + 1 : 0);
    player.UpdatePlayerPrefs();

    // A copy, so that the texts put in for a repeat do not remain in `UnlockedWindow` for the next
    // click.
    UnlockWindow window = UnlockedWindow;
    if (alreadyUnlocked) {
        window.Text1 = AlreadyUnlockedText1;
        window.Text2 = AlreadyUnlockedText2;
    }
    // Payment waits until this window closes, whatever its result.
    window.Show(itemToUnlock, DialogButtonsType::Ok, this, [this](bool) { ProcessUnlock(); });
}

template <class T>
void UnlockGameItemButton<T>::ProcessUnlock() {
    // The order matters: the purchase runs first, so a repeated draw is charged too, but raises no
    // event. A failed purchase also stops here.
    if (!BuyWithCoins(*itemToUnlock) || alreadyUnlocked) return;
    this->GetGameItemManager()->Unlocked.Raise(itemToUnlock);
    gameHooks->customEvent(std::string(T::kTypeName) + ".Unlock",
                           Json::Object()
                               .Set("number", itemToUnlock->Number())
                               .Set("timesplayed", GameManager::Instance()->TimesGamePlayed));
}

// There is no instantiation for `Player`, so such a button would not link.
template class UnlockGameItemButton<Character>;
template class UnlockGameItemButton<GenericGameItem>;
template class UnlockGameItemButton<Level>;
template class UnlockGameItemButton<World>;

}  // namespace tarnhill::Vantrel
