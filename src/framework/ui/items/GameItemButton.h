#pragma once

#include <string>

#include "framework/core/GameManager.h"
#include "framework/ui/items/GameItemContext.h"
#include "framework/ui/items/UnlockWindow.h"

namespace tarnhill {
class Image;
class Text;
}  // namespace tarnhill

namespace tarnhill::Vantrel {

struct PlayerCoinsChangedMessage;

/// `ClickThrough` selects an unlocked item and may open a scene; `Select` only selects, locked items too.
enum class SelectionModeType { ClickThrough, Select };

/// A button that stands for one item of the kind `T`, shows whether it is locked, and can sell it for coins.
template <class T>
class GameItemButton : public GameItemContextBaseRunnable<T> {
public:
    /// Drives the descendants "Name", "Sprite", "Lock", "Highlight", "HighScore" (with "HighScoreText") and
    /// "ValueToUnlock" (with "ValueToUnlockAmount"), those that exist.
    bool LegacyDisplayMode = true;
    SelectionModeType SelectionMode = SelectionModeType::ClickThrough;
    std::string ClickUnlockedSceneToLoad;  ///< A format of the item's number.
    Color CoinColorCanUnlock{0, 1, 0, 1};
    Color CoinColorCantUnlock = kWhite;
    bool ClickToUnlock = false;

    bool ShowConfirmWindow = false;
    UnlockWindow ConfirmWindow;
    bool ShowUnlockWindow = true;
    UnlockWindow UnlockedWindow;
    bool ShowNotEnoughCoinsWindow = true;
    UnlockWindow NotEnoughCoinsWindow;

    Ref<Image> DisplayImage;

    GameItemButton();

    void RunMethod(bool /*isStart*/) override { SetupDisplay(); }
    virtual void SetupDisplay();
    /// Bound to the button on the same object.
    void OnClick();
    virtual void ClickUnlocked();
    virtual void ClickLocked();
    /// Marks the item as unlocked, saves that and shows it.
    virtual void Unlock();
    void UnlockIfNumberMatches(int number);
    void UnlockIfGameItemMatches(const T* item);
    /// Deprecated: logs an error and gives nothing. Use `GetGameItem`.
    T* CurrentItem() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    virtual bool OnPlayerCoinsChanged(const PlayerCoinsChangedMessage& message);

    Ref<Text> ValueToUnlockAmount;
    Ref<SceneObject> HighlightObject;
    Ref<SceneObject> LockObject;
    Ref<SceneObject> HighScoreObject;
    Ref<SceneObject> ValueToUnlockObject;

private:
    T* Item() { return this->template GetGameItem<T>(); }
    void Select();
    void DisplayConfirmUnlockDialog();
    void DisplayUnlockDialog();
    void ProcessUnlock();

    Ref<GameItemManager<T>> unlockSource;
};

using CharacterButton = GameItemButton<Character>;
using PlayerButton = GameItemButton<Player>;
using GenericGameItemButton = GameItemButton<GenericGameItem>;

/// Also drives the descendants "StarsWon", and "Star1Won" and "Star1NotWon" up to star 4.
class LevelButton : public GameItemButton<Level> {
public:
    void SetupDisplay() override;
};

/// Makes the world's levels the current ones when it is chosen.
class WorldButton : public GameItemButton<World> {
public:
    void ClickUnlocked() override;
};

}  // namespace tarnhill::Vantrel
