/*
 * Prepares the older settings object and offers static helpers for screen size, alerts, rating and
 * notifications. Creation restores the tilt sensitivity, counts the session and measures the
 * screen; the start step then makes sure that a user id exists. The helpers share per-launch
 * values, so some depend on what creation has stored.
 */
#include "game/state/GameConstants.h"

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/online/RatingPrompt.h"
#include "game/state/DeviceSize.h"
#include "game/state/ServiceSettings.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

constexpr Setting<int> kSessionCount{"sessioncount", 0, Flush::Later};
constexpr Setting<int> kGameplayCount{"gameplaycount", 0, Flush::Later};
constexpr Setting<std::string> kUserId{"userid", "", Flush::Later};

}  // namespace

PerLaunch<bool> GameConstants::isReviveOn;
PerLaunch<int> GameConstants::citydamage;
PerLaunch<int> GameConstants::signaldemage;
PerLaunch<int> GameConstants::gamesPlayed;
PerLaunch<int> GameConstants::restartCount;
PerLaunch<std::string> GameConstants::fromScreen;
PerLaunch<int> GameConstants::themeNumber;
PerLaunch<bool> GameConstants::homeFromLevelEnd;
PerLaunch<bool> GameConstants::comingFromCarUnlockPopUp;
PerLaunch<int> GameConstants::carCounterOverride;
PerLaunch<int> GameConstants::popupNumber;
PerLaunch<float> GameConstants::tiltSensitivity{1};
PerLaunch<bool> GameConstants::isAndroidPhone;
PerLaunch<float> GameConstants::screenWidth;
PerLaunch<float> GameConstants::screenHeight;
PerLaunch<double> GameConstants::androidDevSize;
PerLaunch<std::string> GameConstants::currentNotificationText;
PerLaunch<int> GameConstants::gameplayCount;

void GameConstants::OnCreate() {
    // An object that fails to claim the instance stops here, so it doesn't count a second session.
    if (!ClaimInstance(constants, *this)) return;
    tiltSensitivity = Stored::Read("sensitivity", 1.f);
    Time::SetTargetFrameRate(30);
    ++kSessionCount;
    isAndroidPhone = IsAndroidPhone();
}

void GameConstants::OnStart() {
    authenticated = false;
    // The device is told apart by a number drawn once, which says nothing about its hardware or its owner.
    if (kUserId.Exists()) return;
    RandomStream random(Calendar::UtcNow().ticks);
    // Each number is padded to eight hex digits, so small draws don't shorten the id. It is
    // written only when none exists, which keeps it the same across launches.
    kUserId = fmt::format("{:08x}{:08x}{:08x}{:08x}", random.Next(), random.Next(), random.Next(), random.Next());
}

void GameConstants::ShowRateUsPopUp() {
    // Records that the prompt was requested, whatever the player then answers.
    Stored::Write("OnceRatePopedUp", 1);
    AskForRating({.launchesUntilPrompt = 0,
                  .hoursUntilFirstPrompt = 1,
                  .hoursBetweenPrompts = 24,
                  .title = "Did you enjoy playing Tarnhill Driving School?",
                  .message = "Please rate us!",
                  .storePage = ServiceSettings::Address("storePage")});
}

// Stores the measurements as a side effect, and `androidDevType` relies on them. Where the size is
// NaN the comparison is false, so an unknown display isn't a phone here, unlike in
// `DeviceSize::isPhone`.
bool GameConstants::IsAndroidPhone() {
    const Vec2 inches = DisplayMetricsAndroid::Current().Inches();
    screenWidth = inches.x;
    screenHeight = inches.y;
    androidDevSize = std::hypot(double{inches.x}, double{inches.y});
    return *androidDevSize <= 6;
}

std::string GameConstants::androidDevType() {
    // This is 0 until `IsAndroidPhone` has run, which would answer "androidPhone". A NaN diagonal
    // fails every comparison and reaches the last answer.
    const double diagonal = androidDevSize;
    if (diagonal < 6) return "androidPhone";
    if (diagonal > 6 && diagonal < 8) return "androidTAB7inches";
    if (diagonal > 8 && diagonal < 11) return "androidTAB10inches";
    return "checkforkindle";
}

bool GameConstants::isNetConnected() {
    // The check has a visible effect, so calling it repeatedly while offline asks for the alert
    // each time.
    if (!Device::IsReachable()) ShowNoInternetAlert();
    return Device::IsReachable();
}

// Only keeps the text for this launch; it displays nothing itself.
void GameConstants::ShowNotification(std::string text) { currentNotificationText = std::move(text); }

void GameConstants::ShowNotificationChapter(std::string text) {
    // The namespace must be spelled out, because inside this class `Scenes` means the nested
    // enumeration. Additive loading leaves the current scene in place.
    tarnhill::Scenes::Load("ChapterUnlocked", LoadMode::Additive);
    ShowNotification(std::move(text));
}

int GameConstants::_gamePlayCount() {
    *gameplayCount += kGameplayCount;
    // With 1 in memory and 4 stored, both become 5.
    kGameplayCount = *gameplayCount;
    return gameplayCount;
}

void ShowNoInternetAlert() {
    Device::ShowAlert({"NO INTERNET CONNECTION.", "YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN LATER.", {"OK"}});
}

}  // namespace tarnhill
