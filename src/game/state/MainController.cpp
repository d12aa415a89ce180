#include "game/state/MainController.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderSettings.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/DateMaster.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;

/// The lowest of the three quality levels; `QLevel` counts up from it.
constexpr int kLowQuality = 6;
constexpr Setting<bool> kHasPlayedBefore{"YouAreOld", false};
constexpr Setting<bool> kHasDefaultCar{"UnlockOlderCar", false};

void RecordScreen() {
    if (Screen::Aspect() >= 2) Q::isPhoneX = true;
    Q::ScreenRes = Screen::Size();
    Log::Debug("Setting Screen Resolution ({}, {})", Screen::Width(), Screen::Height());
}

void GrantDefaults() {
    Q::ChapterUnlocked(GameMode::Tarnhill) = true;
    for (const auto& unlocked :
         {Q::CarUnlocked(Q::DefaultCar), Q::AvatarUnlocked(Q::DefaultAvatar1), Q::AvatarUnlocked(Q::DefaultAvatar2)}) {
        if (!unlocked.Exists()) unlocked = true;
    }
}

void ReportLaunch() {
    QelFirebaseHelper::LogFireBaseEvent("app_open");
    QelFirebaseHelper::LogFireBaseEvent("internet", "Action", Device::IsReachable() ? "1" : "0", false);
    QelFirebaseHelper::LogFireBaseEvent("session_count", "Count", *Q::SessionCounter, false);
    QelFirebaseHelper::UserProperty("session_count", std::to_string(*Q::SessionCounter));
    QelFirebaseHelper::UserProperty("total_coins_balance", std::to_string(ScoreManager::GetCoinBalance()));
    QelFirebaseHelper::UserProperty("advertising_id", QelAdHelper::instance->advertisingID);
}

void CountPlayDay() {
    const double daysAway = DateMaster::instance->ConsecutiveDays();
    if (daysAway == 1) {
        ++Q::ConsecutiveDay;
        QelFirebaseHelper::UserProperty("consec_days_played", std::to_string(*Q::ConsecutiveDay));
    } else if (daysAway > 1) {
        QelFirebaseHelper::UserProperty("days_since_lastplay", std::to_string(*Q::ConsecutiveDay));
        Q::ConsecutiveDay = 0;
    }
    Stored::Write(StoredDate::kLastPlayDay, StoredDate::Encode(Calendar::Now().Date()));
}

void WelcomePlayer() {
    const bool isNew = !kHasPlayedBefore;
    if (isNew) {
        if (!Device::IsReachable()) Stored::Write(Q::KEY_COINBALANCE, Q::DefaultCoinBalance);
    } else if (!kHasDefaultCar) {
        Q::CarUnlocked(Q::DefaultCar) = true;
        Log::Debug("OLD USER ONCE");
    }
    kHasPlayedBefore = true;
    kHasDefaultCar = true;
    QelFirebaseHelper::LogFireBaseEvent("users", "usertype", isNew ? "new_user" : "old_user", false);
}

}  // namespace

void MainController::OnCreate() {
    RenderSettings::Get().qualityLevel = kLowQuality + Q::QLevel();
    Log::Debug("Quality level {}", RenderSettings::Get().qualityLevel);
}

void MainController::Initialise() {
    Time::SetScale(1);
    ++Q::SessionCounter;
    Log::Debug("Version {} ({})", Device::AppVersion(), Q::ApplicationVersion());
    RecordScreen();
    Time::SetTargetFrameRate(30);
    GrantDefaults();
    ReportLaunch();
    CountPlayDay();
    WelcomePlayer();
    Log::Debug("totalStarCount {}", *Q::totalStarCount);
}

}  // namespace tarnhill
