/*
 * Runs two startup dialogs and acts on their results in static callbacks. Accepting the consent
 * dialog records the fact, may open the advert service's own dialog, and leads on from the title;
 * another result does nothing. The update dialog must first claim one of a limited number of
 * prompts, and its OK opens the store link.
 */
#include "game/menus/startup/StartupPopups.h"

#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "game/level/LevelSupport.h"
#include "game/menus/startup/Intro.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;
using Vantrel::DialogInstance;
using Vantrel::DialogResultType;

constexpr int kMostUpdatePrompts = 3;

}  // namespace

DialogInstance& ShowQelGDPRPopup::Dialog() const { return Owner().Require<DialogInstance>(); }

void ShowQelGDPRPopup::ShowPopUp() {
    if (!Dialog().IsShown()) Dialog().Show({.doneCallback = DoneCallback});
}

void ShowQelGDPRPopup::DoneCallback(const DialogInstance& dialog) {
    if (dialog.DialogResult() != DialogResultType::Ok) return;
    Qel::QelGDPRPopupShown = true;
    if (Intro::AskForAdvertConsent()) QelFirebaseHelper::LogFireBaseEvent("gdpr_popup", "shown", "shown", false);
    if (ClaimOneTimeFlag("FTUE_ad_permission")) {
        QelFirebaseHelper::LogFireBaseEvent("ftue_ad_permission", "tap", "tap", false);
    }
    Intro::ContinueGame();
    QelFirebaseHelper::LogFireBaseEvent("gdpr_popup", "Action", "Accept", false);
}

void ShowQelGDPRPopup::OpenPage(const std::string& action, const std::string& path) const {
    // Offline, the page isn't opened and the tap isn't logged either.
    if (!GameConstants::isNetConnected()) return;
    QelFirebaseHelper::LogParameters("gdpr_popup", {{"Action", action}, {"popup", "shown"}});
    Device::OpenLink(siteAddress + path);
}

void ShowUpdatePopUp::OnStart() {
    if (*Qel::MainMenuState != MENUSTATE::Shop_Menu) ShowPopUp();
}

void ShowUpdatePopUp::ShowPopUp() {
    if (ClaimPrompt()) Owner().Require<DialogInstance>().Show({.doneCallback = DoneCallback});
}

bool ShowUpdatePopUp::ClaimPrompt() {
    // The count is compared before it is raised: with 2 shown a prompt is granted and the count
    // becomes 3, and from then on 3 >= 3 refuses.
    if (Qel::ApplicationVersion() >= Qel::LatestAppVersion || Qel::TimesUpdatePopupShown >= kMostUpdatePrompts) {
        return false;
    }
    ++Qel::TimesUpdatePopupShown;
    return true;
}

void ShowUpdatePopUp::DoneCallback(const DialogInstance& dialog) {
    if (dialog.DialogResult() == DialogResultType::Ok) {
        QelFirebaseHelper::LogFireBaseEvent("update_game_popup", "tap", "update", true);
        const std::string page = Qel::RateUsLink();
        // The link may already carry a query: `page?id=x` is continued with `&`, a bare `page`
        // with `?`. `%3D` is an escaped `=`, which keeps `utm_source=update_popup` together as the
        // one value of `referrer`.
        Device::OpenLink(page + (Contains(page, "?") ? "&" : "?") + "referrer=utm_source%3Dupdate_popup");
    } else if (dialog.DialogResult() == DialogResultType::Cancel) {
        QelFirebaseHelper::LogFireBaseEvent("update_game_popup", "tap", "later", false);
    }
}

}  // namespace tarnhill
