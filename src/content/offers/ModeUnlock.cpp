/*
 * Turns a card into the dialog that offers to unlock a game mode. The dialog, the popup component
 * and the card share one root: buttons answer through the dialog, the popup holds the texts and
 * references, and FitToWays shrinks the card to the visible buttons. A currency notice is added to
 * the scene and linked back, so that the offer can return after it.
 */
#include "content/offers/ModeUnlock.h"

#include "content/offers/CurrencyNotice.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "game/menus/offers/ShowUnlockChapterPopUp.h"

namespace tarnhill {

namespace {

using namespace Theme;
using Vantrel::DialogInstance;
using Vantrel::LocalisableText;

constexpr float kWaySpacing = 14;

/// Activating its object brings the offer back.
class OfferAgain : public Component {
    // Switching itself off again lets the next activation trigger this once more. The object must
    // lie below the popup, which is looked up among its parents.
    void OnEnable() override {
        Owner().GetInParent<ShowUnlockChapterPopUp>()->ShowOffer();
        Owner().SetActive(false);
    }
};

/// Fits the card to the ways of unlocking that the offer shows, so that no empty band opens above them when a way is
/// hidden.
class FitToWays : public Component {
public:
    Ref<SceneObject> ways;
    float spacing = 0;  ///< Between two ways.

private:
    // Must run after `ways` is set. The card is inactive while AddModeUnlock adds this component
    // and fills its fields.
    void OnCreate() override {
        fullHeight = RectTransform::Of(Owner()).sizeDelta.y;
        room = RectTransform::Of(*ways).sizeDelta.y;
    }

    void OnLateFrame() override {
        // Starting one gap below zero makes n visible ways count n - 1 gaps.
        float used = -spacing;
        for (SceneObject* way : ways->Children()) {
            if (way->ActiveSelf()) used += RectTransform::Of(*way).sizeDelta.y + spacing;
        }
        // Heights of 80, 76 and 68 with two gaps of 14 use 252 of the 256 kept, so the card loses
        // 4. Without the 68 it loses 86. If the ways need more than the room, the card keeps its
        // full height. Starting from the stored height keeps the change from adding up over
        // frames.
        RectTransform::Of(Owner()).sizeDelta.y = fullHeight - std::max(room - used, 0.f);
    }

    float fullHeight = 0;
    float room = 0;  ///< The height kept for the ways.
};

/// Returns the text for the price.
Text& AddPriceTag(Button& button) {
    // Leaves 190 free at the right for the tag, which takes 170 and a margin of 12.
    SetPlace(*button.Owner().Find("Label"), Fill(14, 4, 190, 4));
    SceneObject& tag = AddShape(button.Owner(), "Price", Right(12, 0, 170, 54), kNavy.WithAlpha(0.4f), 16).Owner();
    AddPicture(tag, "Coin", Art::kCoin, Left(8, 0, 42, 42));
    return AddLabel(tag, "Amount", Literal(), Fill(54, 2, 8, 2), kHeading.In(kWhite).OfSize(28));
}

SceneObject& AddWays(SceneObject& column, DialogInstance& dialog, ShowUnlockChapterPopUp& popup) {
    SceneObject& ways = AddColumn(column, "Ways", BottomBand(0, 256), kWaySpacing, 0);
    const Place row = Sized(448, 76);
    SceneObject& notice = AddShape(ways, "Notice", Sized(448, 80), kMist, 18).Owner();
    AddPicture(notice, "Padlock", Art::kLock, Left(14, 0, 56, 56));
    AddLabel(notice, "ph_Text", Literal(), Fill(82, 4, 12, 4), kLabel.OfSize(23).AlignLeft());
    popup.BuyCoinButton =
        AddButton(ways, "BuyCoins", "Unlock.Unlock", row, Call(dialog, &DialogInstance::DoneOk), kOrange);
    // The two unlock buttons carry the same label and are told apart by their answers. Cancel
    // stands for this button, so it must not be read as a dismissal.
    popup.UnlockButton = AddButton(ways, "Unlock", "Unlock.Unlock", row, Call(dialog, &DialogInstance::DoneCancel));
    popup.UnlockButton->onClick.Subscribe(popup.UnlockButton, [] { AudioSource::PlayDetached(Sounds::Unlock()); });
    // The button has no text or action here; its caption is prepared in WatchVideoButtonText.
    popup.WatchVideoButton = AddButton(ways, "WatchVideo", Literal(), Sized(448, 68), {}, kPurple, "smart_display");
    popup.WatchVideoButton->Owner().GetInChildren<Text>()->fontSize = 21;
    popup.coinText1 = AddPriceTag(*popup.BuyCoinButton);
    popup.coinText2 = AddPriceTag(*popup.UnlockButton);
    return ways;
}

}  // namespace

void AddModeUnlock(SceneObject& card, SceneObject& column, GameMode mode, const std::string& titleKey,
                   SceneObject& unlocked) {
    SceneObject& root = *card.Parent();
    auto& dialog = root.Add<DialogInstance>();
    dialog.Target = card;
    // Hidden before the components are added, so that nothing on the card runs with fields still
    // unset.
    card.SetActive(false);
    // The column must already have a child "Title", which no longer answers to that name
    // afterwards.
    column.Find("Title")->name = "ph_Title";

    auto& popup = root.Add<ShowUnlockChapterPopUp>();
    popup.ChapterToUnlock = mode;
    popup.Title = LocalisableText::CreateLocalised(titleKey);
    popup.Message = LocalisableText::CreateLocalised("Unlock.Message");
    popup.WatchVideoButtonText = LocalisableText::CreateLocalised("Unlock.Watch");
    popup.unlockedPopup = unlocked;
    auto& fit = card.Add<FitToWays>();
    fit.ways = AddWays(column, dialog, popup);
    fit.spacing = kWaySpacing;

    SceneObject& again = root.AddChild("OfferAgain");
    // Switched off before the component is added, as OnEnable would otherwise show the offer
    // during building.
    again.SetActive(false);
    again.Add<OfferAgain>();
    AddCurrencyNotice(root.GetScene()).openworldUnlockPopup = again;
}

}  // namespace tarnhill
