/*
 * Offers a closed chapter for coins or, in the case of Open_World, for a number of watched videos.
 * OnStart shows the open section if the chapter is unlocked, and otherwise fills the dialog to
 * suit the coin balance. Coins are spent from the dialog's answer, while videos are counted by a
 * reward event that arrives with the dialog still up. Both routes meet in OpenChapter and end by
 * showing unlockedPopup.
 */
#include "game/menus/offers/ShowUnlockChapterPopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManager.h"
#include "game/menus/shop/Spending.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {

namespace {

using Qel = QelGameConstants;
using Vantrel::DialogResultType;

void LogPopup(const char* parameter, std::string value) {
    QelFirebaseHelper::LogFireBaseEvent("chapter_unlock_screen_popup", parameter, std::move(value), false);
}

}  // namespace

void ShowUnlockChapterPopUp::OnCreate() {
    instance = this;
    WatchVideoButton->onClick.Subscribe(this, [this] { WatchVideoToUnlockChapter(); });
    // Only the Open_World section counts videos. Sections for other modes never subscribe, so a
    // finished video cannot open them.
    if (ChapterToUnlock != GameMode::Open_World) return;
    QelAdHelper::OnReward(VideoPurpose::FreeDriveUnlock).Subscribe(this, [this] { PopUpCloseAfterWatchAd(); });
}

void ShowUnlockChapterPopUp::OnStart() {
    _popup = Owner().Require<Vantrel::DialogInstance>();
    unlockedPopup->SetActive(Chapter().IsUnlocked());
    // An open chapter needs no offer, so neither the popup event nor the dialog is started.
    if (Chapter().IsUnlocked()) return;
    LogPopup("chapter_name", ChapterName(ChapterToUnlock));
    ShowOffer();
}

// Worlds are numbered one above the enum value, so a mode with value 2 is world 3. The cast is to
// a reference and throws std::bad_cast if that world is not an OxaChapter.
OxaChapter& ShowUnlockChapterPopUp::Chapter() const {
    const int number = static_cast<int>(ChapterToUnlock) + 1;
    return dynamic_cast<OxaChapter&>(*Vantrel::GameManager::Instance()->Worlds().GetItem(number));
}

// The dialog ------------------------------------------------------------------------------------------------------

void ShowUnlockChapterPopUp::ShowOffer() {
    // A balance equal to the price can pay: with a price of 500, a balance of 499 gets the locked
    // layout and 500 the unlocked one.
    ScoreManager::GetCoinBalance() < Chapter().ValueToUnlock ? ShowLocked() : ShowUnlocked();
}

void ShowUnlockChapterPopUp::ShowLocked() {
    coinText1->text = std::to_string(Chapter().ValueToUnlock);
    LabelVideoButton(WatchVideoButtonText.FormatValue({*Qel::FreeDriveUnlockVideoCounter}));
    ShowDialog(false);
}

void ShowUnlockChapterPopUp::ShowUnlocked() {
    coinText2->text = std::to_string(Chapter().ValueToUnlock);
    ShowDialog(true);
}

// The unlock button and the coins button exclude each other. The video button joins the coins
// button for Open_World alone, so a player who can pay is not offered videos.
void ShowUnlockChapterPopUp::ShowDialog(bool payable) {
    WatchVideoButton->Owner().SetActive(!payable && ChapterToUnlock == GameMode::Open_World);
    BuyCoinButton->Owner().SetActive(!payable);
    UnlockButton->Owner().SetActive(payable);
    // Message may hold a backslash followed by the letter n as two plain characters; the
    // replacement turns each such pair into a real line break.
    _popup->Show({.title = Title.FormatValue({NameOf(ChapterToUnlock)}),
                  .text = ReplaceAll(Message.FormatValue({Chapter().XPValueToUnlock}), "\\n", "\n"),
                  .doneCallback = [this](Vantrel::DialogInstance& dialog) { DoneCallback(dialog); }});
}

void ShowUnlockChapterPopUp::LabelVideoButton(std::string label) {
    WatchVideoButton->Owner().GetInChildren<Text>(Search::All)->text = std::move(label);
}

// The results are button codes here, not their usual meanings: Cancel spends coins. No is what
// PopUpCloseAfterWatchAd sends through DoneNo after the last video, so that branch has only the
// section left to switch.
void ShowUnlockChapterPopUp::DoneCallback(Vantrel::DialogInstance& dialog) {
    if (dialog.DialogResult() == DialogResultType::Ok) {
        LogPopup("action", "buy_coins");
        ShowShortage(StorePreference::COINS);
    } else if (dialog.DialogResult() == DialogResultType::Cancel) {
        UnlockWithCoins();
    } else if (dialog.DialogResult() == DialogResultType::No) {
        unlockedPopup->SetActive(true);
    }
}

// Unlocking -------------------------------------------------------------------------------------------------------

void ShowUnlockChapterPopUp::UnlockWithCoins() {
    const int price = Chapter().ValueToUnlock;
    // Checks the balance again when the answer comes, since the layout was chosen when the dialog
    // was opened. If the coins no longer suffice, nothing is spent or unlocked.
    if (ScoreManager::GetCoinBalance() < price) return;
    SpendCoins(price);
    // The running total must grow before the next line reports it, or the user property would lag
    // one purchase behind.
    Qel::CoinsSpentOnChapter += price;
    QelFirebaseHelper::UserProperty("coins_spent_chapters", std::to_string(*Qel::CoinsSpentOnChapter));
    LogPopup("action", "unlock");
    OpenChapter();

    const std::string source = Qel::IsCoinsBought(price);
    const std::string mode = ChapterName(ChapterToUnlock);
    LogSpend("chapter_" + mode, "coins", price, {"coin_source", source});
    LogUnlock("chapter_unlock");
    QelFirebaseHelper::LogParameters("chapter_unlock",
                                     {{"action", "coins"}, {"coins", price}, {"coin_source", source}});
    QelFirebaseHelper::LogParameters("select_chapter", {{"chapter_name", mode}, {"chapter_state", "unlocked"}}, false);
    unlockedPopup->SetActive(true);
}

void ShowUnlockChapterPopUp::WatchVideoToUnlockChapter() {
    LogPopup("action", "watch_video");
    QelAdHelper::ShowRewardedVideo(VideoPurpose::FreeDriveUnlock);
}

// Runs once for each reward event. The counter holds the videos still to watch, so the number
// watched is the full count minus the counter: with a count of 3, the first video lowers the
// counter to 2 and reports "1".
void ShowUnlockChapterPopUp::PopUpCloseAfterWatchAd() {
    --Qel::FreeDriveUnlockVideoCounter;
    const int left = Qel::FreeDriveUnlockVideoCounter;
    const std::string watched = std::to_string(Qel::FreeDriveUnlockVideoCount - left);
    QelFirebaseHelper::LogParameters("chapter_unlock_video_watched",
                                     {{"chapter_name", ChapterName(Qel::gameModePlayed)},
                                      {"current_level_played", Qel::CurrentLevelNumber()},
                                      {"chapter_unlock", ChapterName(ChapterToUnlock)},
                                      {"source", "home_screen"},
                                      {"video_watched", watched}},
                                     false);
    // While videos remain, only the button's label changes; the dialog stays open for the next
    // one.
    if (left > 0) return LabelVideoButton(WatchVideoButtonText.FormatValue({left}));

    OpenChapter();
    LogUnlock("chapter_unlock");
    QelFirebaseHelper::LogFireBaseEvent("chapter_unlock", "action", "video", true);
    LogUnlock("chapter_unlock_video_cumulative");
    QelFirebaseHelper::LogFireBaseEvent("chapter_unlock_video_cumulative", "video_watched", watched, false);
    // Closes the dialog with No, which leads DoneCallback to show the open section. It comes last,
    // when the chapter is already open.
    _popup->DoneNo();
}

// Shared by both routes, so the unlock is stored and the user property set in the same way whether
// coins or videos paid for it.
void ShowUnlockChapterPopUp::OpenChapter() {
    Chapter().Open();
    QelFirebaseHelper::UserProperty("unlock_" + NameOf(ChapterToUnlock), "1");
}

void ShowUnlockChapterPopUp::LogUnlock(const std::string& event) const {
    QelFirebaseHelper::LogLastPlayed(event);
    QelFirebaseHelper::LogParameters(
        event, {{"source", "home_screen"}, {"chapter_unlocked", ChapterName(ChapterToUnlock)}}, false);
}

}  // namespace tarnhill
