#pragma once

#include "framework/ui/dialogs/DialogInstance.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

class Button;
class OxaChapter;
class Text;

/// In the section of a mode that starts closed: offers to open it, for coins or videos, in the dialog on its object.
/// The coins button answers Ok and the unlock button Cancel.
class ShowUnlockChapterPopUp : public Component {
public:
    static inline Ref<ShowUnlockChapterPopUp> instance;

    GameMode ChapterToUnlock = GameMode::Extreme;
    Vantrel::LocalisableText Title;                 ///< Filled with the mode's name.
    Vantrel::LocalisableText Message;               ///< Filled with the XP level that opens the mode.
    Vantrel::LocalisableText WatchVideoButtonText;  ///< Filled with the videos still to watch.
    Ref<Button> WatchVideoButton, BuyCoinButton, UnlockButton;
    Ref<SceneObject> unlockedPopup;  ///< What the section shows once the mode is open.
    Ref<Text> coinText1, coinText2;  ///< The price, while it is out of reach and when it can be paid.

    /// Shows the layout that suits the balance.
    void ShowOffer();
    virtual void ShowLocked();
    virtual void ShowUnlocked();
    void DoneCallback(Vantrel::DialogInstance& dialog);
    void WatchVideoToUnlockChapter();
    /// Counts one completed video.
    void PopUpCloseAfterWatchAd();

private:
    void OnCreate() override;
    void OnStart() override;

    OxaChapter& Chapter() const;
    void ShowDialog(bool payable);
    void LabelVideoButton(std::string label);
    void UnlockWithCoins();
    void OpenChapter();
    /// Starts an event with the parameters that all reports of an unlock share.
    void LogUnlock(const std::string& event) const;

    Ref<Vantrel::DialogInstance> _popup;
};

}  // namespace tarnhill
