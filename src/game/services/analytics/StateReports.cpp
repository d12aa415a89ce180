/*
 * Translates launches, earned achievements and chapter unlocks into calls to the online services.
 * The claimed instance subscribes to the first two when it is created; an unlock is reported by a
 * direct static call. Launch facts go out partly as events, partly as user properties.
 */
#include "game/services/analytics/StateReports.h"

#include "engine/device/Device.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/games/GameServicesHelper.h"
#include "game/state/Chapters.h"
#include "game/state/MainController.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;

}  // namespace

void StateReports::OnCreate() {
    // A duplicate must not subscribe, or each launch and achievement would be reported twice.
    if (!ClaimInstance(instance, *this)) return;
    MainController::OnLaunch().Subscribe(this, ReportLaunch);
    Q::OnAchievementEarned().Subscribe(this, [](const std::string& id) { GameServicesHelper::UnlockAchievements(id); });
}

// None of the one-parameter events here carries the trigger. "session_count" pushes out
// "internet", "users" pushes out "session_count", and "users" itself stays pending until a
// parameter of another event arrives.
void StateReports::ReportLaunch(const LaunchFacts& facts) {
    QelFirebaseHelper::LogFireBaseEvent("app_open");
    QelFirebaseHelper::LogFireBaseEvent("internet", "Action", Device::IsReachable() ? "1" : "0", false);
    QelFirebaseHelper::LogFireBaseEvent("session_count", "Count", *Q::SessionCounter, false);
    QelFirebaseHelper::UserProperty("session_count", std::to_string(*Q::SessionCounter));
    QelFirebaseHelper::UserProperty("total_coins_balance", std::to_string(facts.coinBalance));
    QelFirebaseHelper::UserProperty("advertising_id", QelAdHelper::instance->advertisingID);
    // With 0 days away, a further launch on the same day, neither property is touched.
    if (facts.daysAway == 1) {
        QelFirebaseHelper::UserProperty("consec_days_played", std::to_string(facts.consecutiveDays));
    } else if (facts.daysAway > 1) {
        QelFirebaseHelper::UserProperty("days_since_lastplay", std::to_string(facts.consecutiveDays));
    }
    QelFirebaseHelper::LogFireBaseEvent("users", "usertype", facts.isNewUser ? "new_user" : "old_user", false);
}

void StateReports::ReportChapterUnlock(const OxaChapter& chapter) {
    const std::string mode = NameOf(chapter.Mode());
    QelFirebaseHelper::UserProperty("unlock_" + mode, "1");
    // One event with five parameters, sent with the last by the default trigger. The opened
    // chapter is in "item_name"; "chapter_name" is the one played last, which may be a different
    // chapter.
    QelFirebaseHelper::LogParameters("spend_virtual_currency", {{"item_name", "chapter_" + mode},
                                                                {"virtual_currency_name", "xp"},
                                                                {"xp", chapter.XPValueToUnlock},
                                                                {"chapter_name", ChapterName(Q::gameModePlayed)},
                                                                {"current_level_played", *Q::LastPlayedLevelNo}});
}

}  // namespace tarnhill
