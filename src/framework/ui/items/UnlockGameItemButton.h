#pragma once

#include "framework/ui/items/GameItemContext.h"
#include "framework/ui/items/UnlockWindow.h"

namespace tarnhill::Vantrel {

/// A button that spends coins on a random item of the kind `T`, on the next locked one, or on the one it is bound to.
template <class T>
class UnlockGameItemButton : public GameItemContextBaseRunnable<T> {
public:
    /// The last four are those of `GameItemContext`. `RandomAll` can draw an unlocked item, and charges for it.
    enum class UnlockModeType { RandomAll, RandomLocked, NextLocked, Selected, ByNumber, FromLoop, Reference };

    UnlockModeType UnlockMode = UnlockModeType::RandomAll;
    /// After so many draws of unlocked items in a row, the next is a locked one.
    int MaxFailedUnlocks = 999;
    bool DisableIfCanNotUnlock = true;

    UnlockWindow CanNotUnlockWindow;
    bool ShowConfirmWindow = false;
    UnlockWindow ConfirmWindow;
    bool ShowUnlockWindow = true;
    UnlockWindow UnlockedWindow;
    /// These replace the texts of `UnlockedWindow` after a failed draw.
    LocalisableText AlreadyUnlockedText1;
    LocalisableText AlreadyUnlockedText2;

    UnlockGameItemButton();

    /// Bound to the button on the same object.
    void Unlock();
    void RunMethod(bool /*isStart*/) override {}

protected:
    void OnCreate() override;
    virtual void ProcessUnlock();

private:
    void OnFrame() override;
    IBaseGameItemManager::UnlockModeType ConvertToGameItemManagerUnlockMode() const;
    bool CanUnlock();
    void DisplayUnlockWindow();

    Ref<T> itemToUnlock;
    bool alreadyUnlocked = false;
};

using UnlockCharacterButton = UnlockGameItemButton<Character>;
using UnlockLevelButton = UnlockGameItemButton<Level>;
using UnlockWorldButton = UnlockGameItemButton<World>;
using UnlockGenericGameItemButton = UnlockGameItemButton<GenericGameItem>;

}  // namespace tarnhill::Vantrel
