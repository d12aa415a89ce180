/*
 * Tells the player which currency is short, then reports the answer to analytics. Show records the
 * currency in a member, because DoneCallback needs it for the report and the dialog returns only a
 * result. After "later" the callback brings back the unlock popup.
 */
#include "game/menus/offers/ShowNotEnoughCurrencyPopUp.h"

#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/LevelSupport.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

using Vantrel::DialogResultType;

void ShowNotEnoughCurrencyPopUp::GameSetup() { _popup = Owner().Require<Vantrel::DialogInstance>(); }

void ShowNotEnoughCurrencyPopUp::Show(StorePreference currency) {
    CurrencyType = currency;
    SetShown(CoinsImage, currency == StorePreference::COINS);
    const std::string member = NameOf(currency);
    // COINS looks up "Currency.COINS"; without such a text the plain "COINS" goes into the title
    // and message.
    const std::string name = Vantrel::GlobalLocalisation::GetText("Currency." + member).value_or(member);
    _popup->Show({.title = NotEnoughTitle.FormatValue({name}),
                  .text = MessageText.FormatValue({name}),
                  .doneCallback = [this](Vantrel::DialogInstance& dialog) { DoneCallback(dialog); }});
}

void ShowNotEnoughCurrencyPopUp::DoneCallback(Vantrel::DialogInstance& dialog) {
    const bool getNow = dialog.DialogResult() == DialogResultType::Yes;
    // An answer other than Yes or No ends here, so it is not reported and the unlock popup is left
    // alone.
    if (!getNow && dialog.DialogResult() != DialogResultType::No) return;
    const std::string chapter = ChapterName(QelGameConstants::gameMode);
    QelFirebaseHelper::LogParameters("not_enough_popup_shown",
                                     {{"chapter_name", chapter},
                                      {"current_level_played", QelGameConstants::CurrentLevelNumber()},
                                      {"popup_shown", ToLower(NameOf(CurrencyType))},
                                      {"Action", getNow ? "get_now" : "later"}});
    // The same answer goes out a second time under another event, which has its own words for it:
    // "unlock_now" or "unlock_later".
    QelFirebaseHelper::LogParameters(
        "chapter_locked_popup", {{"chapter_name", chapter}, {"action", getNow ? "unlock_now" : "unlock_later"}}, false);
    if (!getNow) SetShown(openworldUnlockPopup, true);
}

}  // namespace tarnhill
