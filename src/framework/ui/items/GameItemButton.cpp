/*
 * Runs a button that shows a game item, selects it and lets the player unlock it with coins. A
 * click on an unlocked item selects it and may load a scene; a click on a locked one may lead
 * through a confirmation and an unlock window to the purchase. The purchase does not change the
 * button directly: it raises the manager's unlock event, and the buttons subscribed to it compare
 * item numbers and update themselves. Levels add their stars to the display, and worlds install
 * their levels before the click goes on.
 */
#include "framework/ui/items/GameItemButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ObjectHelper.h"
#include "framework/core/items/GenericGameItem.h"
#include "framework/core/messages/ItemMessages.h"
#include "framework/core/preferences/PreferencesFactory.h"
#include "framework/ui/dialogs/UIHelper.h"

namespace tarnhill::Vantrel {

using ObjectHelper::GetChildComponentOnNamedObject;
using ObjectHelper::SafeSetActive;

// The texts of the three windows are chosen by the item's type name, so each kind of item has its
// own set of keys.
template <class T>
GameItemButton<T>::GameItemButton()
    : ConfirmWindow(UnlockWindow::WithKeys(T::kTypeName, "Confirm.Text1")),
      UnlockedWindow(UnlockWindow::WithKeys(T::kTypeName, "New.Text1", "New.Text2")),
      NotEnoughCoinsWindow(UnlockWindow::WithKeys(T::kTypeName, "NotEnoughCoins")) {}

template <class T>
void GameItemButton<T>::OnCreate() {
    GameItemContextBase::OnCreate();
    SceneObject& root = this->Owner();
    // Only the legacy display looks its parts up by name. In the other mode these lookups are
    // skipped, and SetupDisplay returns before it uses them.
    if (LegacyDisplayMode) {
        HighlightObject = root.FindDescendant("Highlight");
        DisplayImage = GetChildComponentOnNamedObject<Image>(root, "Sprite", true);
        LockObject = root.FindDescendant("Lock");
        HighScoreObject = root.FindDescendant("HighScore");
        ValueToUnlockObject = root.FindDescendant("ValueToUnlock");
        if (ValueToUnlockObject)
            ValueToUnlockAmount =
                GetChildComponentOnNamedObject<Text>(*ValueToUnlockObject, "ValueToUnlockAmount", true);
    }
    if (Button* button = root.Get<Button>()) button->onClick.Subscribe(this, [this] { OnClick(); });
}

template <class T>
void GameItemButton<T>::OnStart() {
    GameItemContextRunner::OnStart();
    // An item that was unlocked elsewhere shows its unlock when its button first appears.
    if (Item() && Item()->IsUnlocked() && !Item()->IsUnlockedAnimationShown()) Unlock();

    this->ListenToSelection();
    // The manager is remembered so that OnDestroy unsubscribes from the same one that was
    // subscribed to here.
    unlockSource = this->GetGameItemManager();
    if (unlockSource)
        unlockSource->Unlocked.Subscribe(this, [this](T* unlocked) { UnlockIfGameItemMatches(unlocked); });
    GameManager::SafeAddListener<LocalisationChangedMessage>(this, [this](const auto&) {
        SetupDisplay();
        return true;
    });
    if (LegacyDisplayMode) {
        GameManager::SafeAddListener<PlayerCoinsChangedMessage>(
            this, [this](const auto& message) { return OnPlayerCoinsChanged(message); });
    }
}

template <class T>
void GameItemButton<T>::OnDestroy() {
    GameItemContextRunner::OnDestroy();
    if (unlockSource) unlockSource->Unlocked.Unsubscribe(this);
    GameManager::SafeRemoveListener<LocalisationChangedMessage>(this);
    // Removed in both display modes, although OnStart adds this listener only for the legacy one.
    GameManager::SafeRemoveListener<PlayerCoinsChangedMessage>(this);
}

template <class T>
T* GameItemButton<T>::CurrentItem() const {
    Log::Error(
        "GameItemButton CurrentItem property is DEPRECATED and no longer used. Change references to GameItemButton "
        "GameItem or GetGameItem<T>() instead");
    return nullptr;
}

// Display -----------------------------------------------------------------------------------------------------------

template <class T>
void GameItemButton<T>::SetupDisplay() {
    T* bound = Item();
    if (!LegacyDisplayMode || !bound) return;
    // An unlocked item still looks locked until its unlock has been shown. This way the lock is
    // there for the unlock to remove, and Unlock sets both flags together.
    const bool looksLocked = !bound->IsUnlocked() || !bound->IsUnlockedAnimationShown();

    UIHelper::SetTextOnChildObject(this->Owner(), "Name", bound->Name(), true);
    if (DisplayImage) DisplayImage->sprite = bound->GetSpriteOrDefault(GameItem::LocalisableSpriteType::SelectionMenu);
    SafeSetActive(LockObject, looksLocked);
    // The result guards the use of the object below, which may not have been found. The score
    // shows by the unlocked state alone, so it can appear while the lock is still visible.
    if (SafeSetActive(HighScoreObject, bound->IsUnlocked())) {
        UIHelper::SetTextOnChildObject(*HighScoreObject, "HighScoreText", std::to_string(bound->HighScore()), true);
    }
    SafeSetActive(ValueToUnlockObject, looksLocked && bound->UnlockWithCoins);
    if (ValueToUnlockAmount) ValueToUnlockAmount->text = "x" + std::to_string(bound->ValueToUnlock);
    // Outside Select mode the highlight is left as the scene has it.
    if (const auto* manager = this->GetGameItemManager(); manager && SelectionMode == SelectionModeType::Select) {
        SafeSetActive(HighlightObject, manager->Selected() == bound);
    }
}

template <class T>
bool GameItemButton<T>::OnPlayerCoinsChanged(const PlayerCoinsChangedMessage& message) {
    if (!ValueToUnlockAmount || !Item()) return false;
    // Having exactly the price is enough: at a price of 100, 99 coins give the "can't unlock"
    // colour and 100 the other. ClickLocked draws the line at the same point.
    ValueToUnlockAmount->color = message.NewCoins < Item()->ValueToUnlock ? CoinColorCantUnlock : CoinColorCanUnlock;
    return true;
}

// Clicks ------------------------------------------------------------------------------------------------------------

template <class T>
void GameItemButton<T>::OnClick() {
    if (!Item()) return;
    if (Item()->IsUnlocked()) {
        ClickUnlocked();
    } else {
        ClickLocked();
    }
}

template <class T>
void GameItemButton<T>::Select() {
    if (auto* manager = this->GetGameItemManager()) manager->SetSelected(Item());
    // Saved here so that the choice is stored before ClickUnlocked goes on to load a scene.
    PreferencesFactory::Save();
}

template <class T>
void GameItemButton<T>::ClickUnlocked() {
    Select();
    if (SelectionMode == SelectionModeType::ClickThrough && !ClickUnlockedSceneToLoad.empty()) {
        // The scene name may hold a placeholder for the item's number: "Level{0}" becomes "Level3"
        // for item 3, while a plain name is used unchanged.
        GameManager::LoadSceneWithTransitions(FormatComposite(ClickUnlockedSceneToLoad, {Item()->Number()}));
    }
}

template <class T>
void GameItemButton<T>::ClickLocked() {
    // In Select mode a locked item can be selected too, whether or not it can be bought.
    if (SelectionMode == SelectionModeType::Select) Select();
    if (!ClickToUnlock || !Item()->UnlockWithCoins) return;
    // Coins are only compared here. Nothing is spent until ProcessUnlock, so cancelling the
    // confirmation costs nothing.
    if (GameManager::SelectedPlayer()->Coins() < Item()->ValueToUnlock) {
        if (ShowNotEnoughCoinsWindow) NotEnoughCoinsWindow.Show(Item(), DialogButtonsType::Ok);
    } else if (ShowConfirmWindow) {
        DisplayConfirmUnlockDialog();
    } else {
        DisplayUnlockDialog();
    }
}

// Unlocking ---------------------------------------------------------------------------------------------------------

template <class T>
void GameItemButton<T>::DisplayConfirmUnlockDialog() {
    ConfirmWindow.Show(Item(), DialogButtonsType::OkCancel, this, [this](bool ok) {
        if (ok) DisplayUnlockDialog();
    });
}

template <class T>
void GameItemButton<T>::DisplayUnlockDialog() {
    // Without the window the purchase follows at once; with it, the purchase waits until the
    // window is closed, and the answer is ignored.
    if (!ShowUnlockWindow) return ProcessUnlock();
    UnlockedWindow.Show(Item(), DialogButtonsType::Ok, this, [this](bool) { ProcessUnlock(); });
}

template <class T>
void GameItemButton<T>::ProcessUnlock() {
    T* bound = Item();
    // The item may have been unlocked while a window was open, so this is tested first and the
    // purchase is not attempted for an item already owned.
    if (bound->IsUnlocked() || !BuyWithCoins(*bound)) return;
    // This button is subscribed as well, so its own Unlock is reached through the event, like that
    // of other buttons for the item.
    if (unlockSource) unlockSource->Unlocked.Raise(bound);
}

template <class T>
void GameItemButton<T>::Unlock() {
    T* bound = Item();
    if (!bound) return;
    // Both flags are set and saved before anything is shown, so the unlock is not played again
    // when a button for this item next starts.
    bound->SetIsUnlocked(true);
    bound->SetIsUnlockedAnimationShown(true);
    bound->UpdatePlayerPrefs();
    PreferencesFactory::Save();
    // With an animator only the trigger is set here; the display is refreshed directly just when
    // there is none.
    if (auto* animator = this->template Sibling<Animator>()) {
        animator->SetTrigger("Unlock");
    } else {
        SetupDisplay();
    }
}

template <class T>
void GameItemButton<T>::UnlockIfNumberMatches(int number) {
    // Items are matched by number, not by address, and a button without an item ignores the event.
    if (Item() && Item()->Number() == number) Unlock();
}

template <class T>
void GameItemButton<T>::UnlockIfGameItemMatches(const T* other) {
    UnlockIfNumberMatches(other->Number());
}

// As the members are defined in this file, each kind of item that has a button must be listed
// here.
template class GameItemButton<Character>;
template class GameItemButton<GenericGameItem>;
template class GameItemButton<Level>;
template class GameItemButton<Player>;
template class GameItemButton<World>;

// Levels and worlds -------------------------------------------------------------------------------------------------

void LevelButton::SetupDisplay() {
    constexpr int kStarsShown = 4;
    // The base returns early outside the legacy display, but the stars below are set in both
    // modes.
    GameItemButton::SetupDisplay();
    const Level* level = GetGameItem<Level>();
    if (!level) return;
    UIHelper::SetChildActive(Owner(), "StarsWon", level->IsUnlocked());
    // Stars count from 1, and each has two children of which one is active: a won first star shows
    // "Star1Won" and hides "Star1NotWon".
    for (int star = 1; star <= kStarsShown; ++star) {
        const std::string name = "Star" + std::to_string(star);
        UIHelper::SetChildActive(Owner(), name + "Won", level->IsStarWon(star));
        UIHelper::SetChildActive(Owner(), name + "NotWon", !level->IsStarWon(star));
    }
}

void WorldButton::ClickUnlocked() {
    // The levels must be in place before the base class handles the click, since that may load the
    // scene that uses them. OnClick has already ruled out a missing item.
    GameManager::Instance()->SetLevels(GetGameItem<World>()->Levels());
    GameItemButton::ClickUnlocked();
}

}  // namespace tarnhill::Vantrel
