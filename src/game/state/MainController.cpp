/*
 * Runs the launch sequence: it counts the session, sets up the screen, grants default items, and
 * gathers facts about the player. The helpers fill one `LaunchFacts` in turn, and listeners get it
 * once it is complete. The date service must exist by then, since its instance is used without a
 * check.
 */
#include "game/state/MainController.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderSettings.h"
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

PerLaunch<Event<const LaunchFacts&>> launched;

void RecordScreen() {
    if (Screen::Aspect() >= 2) Q::isPhoneX = true;
    Q::ScreenRes = Screen::Size();
    Log::Debug("Setting Screen Resolution ({}, {})", Screen::Width(), Screen::Height());
}

void GrantDefaults() {
    Q::ChapterUnlocked(GameMode::Tarnhill) = true;
    for (const auto& unlocked :
         {Q::CarUnlocked(Q::DefaultCar), Q::AvatarUnlocked(Q::DefaultAvatar1), Q::AvatarUnlocked(Q::DefaultAvatar2)}) {
        // Only missing entries are written, so a stored false stays false.
        if (!unlocked.Exists()) unlocked = true;
    }
}

void CountPlayDay(LaunchFacts& facts) {
    facts.daysAway = DateMaster::instance->ConsecutiveDays();
    // A gap of one day turns a streak of 4 into 5. After three days the facts still report 4, and
    // only then is the streak reset. A second launch on the same day, with a gap of 0, changes
    // nothing.
    if (facts.daysAway == 1) ++Q::ConsecutiveDay;
    facts.consecutiveDays = *Q::ConsecutiveDay;
    if (facts.daysAway > 1) Q::ConsecutiveDay = 0;
    // Stored after the gap is computed; done earlier, the gap would come out as 0 at every launch.
    Stored::Write(StoredDate::kLastPlayDay, StoredDate::Encode(Calendar::Now().Date()));
}

void WelcomePlayer(LaunchFacts& facts) {
    // Read before the flag is set below, or no player would count as new.
    const bool isNew = facts.isNewUser = !kHasPlayedBefore;
    if (isNew) {
        if (!Device::IsReachable()) Stored::Write(Q::KEY_COINBALANCE, Q::DefaultCoinBalance);
    } else if (!kHasDefaultCar) {
        // Runs at most once per player, as the flag below is then set. Unlike `GrantDefaults`, it
        // also overwrites a stored false.
        Q::CarUnlocked(Q::DefaultCar) = true;
        Log::Debug("OLD USER ONCE");
    }
    kHasPlayedBefore = true;
    kHasDefaultCar = true;
}

}  // namespace

Event<const LaunchFacts&>& MainController::OnLaunch() { return launched; }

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
    LaunchFacts facts{.coinBalance = ScoreManager::GetCoinBalance()};
    CountPlayDay(facts);
    WelcomePlayer(facts);
    // Raised last, so that listeners see the final streak and new-player facts and the default
    // unlocks already stored.
    launched->Raise(facts);
    Log::Debug("totalStarCount {}", *Q::totalStarCount);
}

}  // namespace tarnhill
