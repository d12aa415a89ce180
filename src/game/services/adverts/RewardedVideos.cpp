// The rewarded videos of `QelAdHelper`.
#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/AudioManager.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;
using enum VideoPurpose;

struct Purpose {
    VideoPurpose id;
    // Refers to the flag in `QelGameConstants` itself, so lowering it through the table lowers it
    // for the rest of the game too.
    PerLaunch<bool>& flag;
    const char* placement;
};

/// In the order of `VideoPurpose`.
constexpr std::array kPurposes{
    Purpose{RewardDoubleCoin, Q::isWatchVideoForRewardDoubleCoin, "Gift_Double_IT"},
    Purpose{InterimDoubleCoin, Q::isWatchVideoForInterimDoubleCoin, "DoubleBonus"},
    Purpose{RewardScreen, Q::isWatchVideoForRewardScreen, "Collect_Now"},
    Purpose{CarUnlock, Q::isWatchVideoForCarUnlock, "Car_Unlock"},
    Purpose{FreeDriveUnlock, Q::isWatchVideoforFreeDriveUnlock, "Open_World"},
    Purpose{CarColorUnlock, Q::isWatchVideoForCarColorUnlock, "Color_Unlock"},
    Purpose{Revive, Q::isWatchReviveVideo, "Car_Crash"},
    Purpose{AvatarUnlock, Q::isWatchVideoForAvatarUnlock, "Avatar_Unlock"},
};
// The order is the priority when several flags are up. This list and the next together hold each
// purpose once; one left out of both would never be paid and would end as missed.
constexpr std::array kPaidOnReward{FreeDriveUnlock, RewardScreen, CarUnlock, CarColorUnlock, AvatarUnlock, Revive};
// These stay raised through the reward and are paid by `VideoClosed`, once the video is off the
// screen.
constexpr std::array kPaidOnClose{InterimDoubleCoin, RewardDoubleCoin};

// One event for each purpose, found by the purpose's enum value.
PerLaunch<std::array<Event<>, kPurposes.size()>> rewardEvents, missEvents;
PerLaunch<Event<>> videoClosed;

// The enum value is the table index, so both must keep the same order: `Revive` is 6 and has to
// find the "Car_Crash" row. A row out of place would raise another purpose's flag.
bool& Flag(VideoPurpose purpose) { return *kPurposes[static_cast<int>(purpose)].flag; }

void PayRevive() {
    QelFirebaseHelper::LogLastPlayed("revive_popup_shown");
    QelFirebaseHelper::LogFireBaseEvent("revive_popup_shown", "action", "watch_a_video", true);
    ++*Q::reviveVideoWatched;
    // Raised before the two game-over flags are cleared, so they still hold the cause of the crash
    // at this point.
    QelAdHelper::OnReward(Revive).Raise();
    Q::gameOverByPedestrian = false;
    Q::gameOverByTrains = false;
    if (Q::IsInGameBannerOn == 1) QelAdHelper::ToggleBanner(true);
}

void ReportTimerSkip() {
    ++Q::rewardSystemResetVideoCounter;
    QelFirebaseHelper::LogLastPlayed("freegift_resettimer_video_watched");
    QelFirebaseHelper::LogFireBaseEvent("freegift_resettimer_video_watched", "resettimer_video_source",
                                        *Q::rewardsystemClickedFrom, true);
}

/// Lowers the first raised flag of `candidates` and pays it. The counters and flags of a revive or a timer skip are
/// kept even when their screen has gone; the screens themselves are paid only while they listen.
void PayFirst(std::span<const VideoPurpose> candidates) {
    const auto purpose = std::ranges::find_if(candidates, Flag);
    // Normal for a purpose that is paid on close: its reward finds no candidate among
    // `kPaidOnReward`, and the flag stays up.
    if (purpose == candidates.end()) return;
    // Lowered before paying, so that `AbandonPurposes` doesn't report a paid purpose as missed
    // when the video closes.
    Flag(*purpose) = false;
    if (*purpose == Revive) return PayRevive();
    if (*purpose == RewardScreen) ReportTimerSkip();
    QelAdHelper::OnReward(*purpose).Raise();
}

/// A flag left raised would take the reward of a later video.
void AbandonPurposes() {
    for (const Purpose& purpose : kPurposes) {
        // Reads and lowers the flag in one step, so it is already down when the subscribers hear
        // of the miss.
        if (std::exchange(*purpose.flag, false)) QelAdHelper::OnRewardMissed(purpose.id).Raise();
    }
}

// Reports the first raised flag in the order tested here, and only reads the flags, so it must run
// before `AbandonPurposes` lowers them. A double free gift, a free-drive unlock and an avatar
// unlock have no branch and log nothing.
void ReportNoVideo(bool online) {
    const AnalyticsParameter popup{"popup", online ? "no_ads" : "no_internet"};
    if (Flag(InterimDoubleCoin)) {
        if (online) {
            QelFirebaseHelper::LogLastPlayed("rewarded");
        } else {
            QelFirebaseHelper::LogParameters(
                "rewarded",
                {{"chapter_name", ChapterName(Q::gameMode)}, {"current_level_played", Q::CurrentLevelNumber()}}, false);
        }
        QelFirebaseHelper::LogParameters("rewarded", {popup, {"source", "interimscreen_doubleit_video"}});
    } else if (Flag(Revive)) {
        QelFirebaseHelper::LogLastPlayed("revive_popup_shown");
        QelFirebaseHelper::LogParameters("revive_popup_shown", {popup});
    } else if (Flag(RewardScreen)) {
        QelFirebaseHelper::LogLastPlayed("freegift_video_watched");
        QelFirebaseHelper::LogParameters("freegift_video_watched",
                                         {{"doubleit_video_source", *Q::rewardsystemClickedFrom}, popup});
    } else if (Flag(CarUnlock)) {
        QelFirebaseHelper::LogParameters("car_unlock_by_watchvideo", {popup}, false);
    } else if (Flag(CarColorUnlock)) {
        QelFirebaseHelper::LogParameters("color_unlock_by_video", {popup}, false);
    }
}

}  // namespace

Event<>& QelAdHelper::OnReward(VideoPurpose purpose) { return rewardEvents->at(static_cast<int>(purpose)); }

Event<>& QelAdHelper::OnRewardMissed(VideoPurpose purpose) { return missEvents->at(static_cast<int>(purpose)); }

Event<>& QelAdHelper::OnVideoClosed() { return videoClosed; }

bool QelAdHelper::IsRewardedVideoAvailable() { return Device::IsReachable() && Online::RewardedVideos().IsAvailable(); }

void QelAdHelper::ShowRewardedVideo(VideoPurpose purpose) {
    // The flag is the only record of what the video is for; the placement, the payment and the
    // miss are all worked out from it.
    Flag(purpose) = true;
    ShowRewardedVideo();
}

void QelAdHelper::ShowRewardedVideo() {
    if (IsRewardedVideoAvailable()) {
        ++Q::fb_watched_video;
        QelFirebaseHelper::UserProperty("watched_video", std::to_string(*Q::fb_watched_video));
        // Searches in table order, so with both `RewardScreen` and `Revive` raised the placement
        // is "Collect_Now".
        const auto purpose = std::ranges::find_if(kPurposes, Flag, &Purpose::id);
        Online::RewardedVideos().Show(purpose == kPurposes.end() ? "" : purpose->placement);
        return;
    }
    // The purpose flags are still up here, and the report depends on them.
    ReportNoVideo(Device::IsReachable());
    if (Device::IsReachable()) {
        Device::ShowAlert({"No Video Available.", "Please Try Again Later.", {"OK"}});
    } else {
        ShowNoInternetAlert();
    }
    // Tells the screens that no reward is coming, and lowers the flags so that they can't claim a
    // later video's reward.
    AbandonPurposes();
}

void QelAdHelper::ListenToVideos() {
    RewardedVideoService& videos = Online::RewardedVideos();
    videos.opened.Subscribe(this, [this] {
        // Clears the previous video's result, so that a reward from it can't pay for this one on
        // close.
        isVideoAdRewarded = false;
        Log::Debug("RewardedVideoAdOpenedEvent");
        AudioManager::SetMuted(true);
    });
    videos.started.Subscribe(this, [] { Log::Debug("RewardedVideoAdStartedEvent"); });
    // The end, the reward and the close each restart the timer, so an interstitial doesn't follow
    // soon after a rewarded video.
    videos.ended.Subscribe(this, [] { interstitialTimer = 0; });
    videos.rewarded.Subscribe(this, [this](const std::string&) { VideoRewarded(); });
    videos.closed.Subscribe(this, [this] { VideoClosed(); });
    videos.availabilityChanged.Subscribe(this,
                                         [](bool available) { Log::Debug("Rewarded video available: {}", available); });
}

void QelAdHelper::StopListeningToVideos() {
    RewardedVideoService& videos = Online::RewardedVideos();
    // The four events without arguments share a type and fit one loop; the other two carry a value
    // and are unsubscribed separately.
    for (auto* event : {&videos.opened, &videos.started, &videos.ended, &videos.closed}) event->Unsubscribe(this);
    videos.rewarded.Unsubscribe(this);
    videos.availabilityChanged.Unsubscribe(this);
}

void QelAdHelper::VideoRewarded() {
    Log::Debug("RewardedVideoAdRewardedEvent");
    interstitialTimer = 0;
    // Remembered for `VideoClosed`, which pays the double-coin purposes only if this was set.
    isVideoAdRewarded = true;
    ++Q::fb_reardedimpression;
    QelFirebaseHelper::UserProperty("rewarded_impression", std::to_string(*Q::fb_reardedimpression));
    PayFirst(kPaidOnReward);
}

void QelAdHelper::VideoClosed() {
    interstitialTimer = 0;
    Log::Debug("RewardedVideoAdClosedEvent");
    AudioManager::SetMuted(false);
    // The order matters: pay first, then treat each flag still up as a miss. After a reward,
    // `CarUnlock` is already down and raises nothing here, while `InterimDoubleCoin` is paid now.
    // Without a reward both would still be up and would be reported as missed.
    if (std::exchange(isVideoAdRewarded, false)) PayFirst(kPaidOnClose);
    AbandonPurposes();
    // Comes last, so that subscribers find the purpose settled and its flag down.
    videoClosed->Raise();
}

}  // namespace tarnhill
