#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

class Scene;

/// What a rewarded video pays for, in the order in which a placement is chosen. Each has its flag in
/// `QelGameConstants`.
enum class VideoPurpose {
    RewardDoubleCoin,   ///< Doubles the free gift; paid when the video closes.
    InterimDoubleCoin,  ///< Doubles a level's coins; paid when the video closes.
    RewardScreen,       ///< Skips the wait for the free gift.
    CarUnlock,
    FreeDriveUnlock,
    CarColorUnlock,
    Revive,
    AvatarUnlock,
};

/// The game's one bridge to the advert services: the banner of each scene, the interstitial policy and rewarded
/// videos. Kept across scene loads. The advert service itself is `Online::Adverts()`.
class QelAdHelper : public Component {
public:
    static inline Ref<QelAdHelper> instance;
    static PerLaunch<float> interstitialTimer;  ///< Seconds of game time since the last full-screen advert.
    static PerLaunch<bool> isBannerAdLoaded;
    static PerLaunch<bool> HasAskedForPermission;

    std::string advertisingID;
    bool isVideoAdRewarded = false;  ///< The video on show has reported its reward.

    /// Does nothing until a banner has loaded.
    static void ToggleBanner(bool isOn);
    /// Creates the device's banner at the top centre.
    static void RequestBanner();
    static bool IsGDPRApplicable();
    /// Requests an interstitial, or shows the loaded one when enough has been played since the last.
    void CheckForInterstitial();
    /// Asks for the coarse-location permission, at most once a launch.
    void CheckPermission();

    /// Shows a video for the raised purpose flag, or tells the player why it can't.
    static void ShowRewardedVideo();
    /// Raises the purpose's flag first.
    static void ShowRewardedVideo(VideoPurpose purpose);
    /// Whether the device is online and the service has a video.
    static bool IsRewardedVideoAvailable();

    /// The open screen subscribes to its purpose and pays the player; with no subscriber a reward does nothing. The
    /// analytics, counters, game-over flags and banner that go with a reward are handled here.
    static Event<>& OnReward(VideoPurpose purpose);
    /// The purpose's video didn't start, or was closed before its reward.
    static Event<>& OnRewardMissed(VideoPurpose purpose);
    /// Any video has closed, after its reward or miss.
    static Event<>& OnVideoClosed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnAppPause(bool paused) override;

    void ListenToBanner();
    void ListenToInterstitials();
    void ListenToVideos();
    void StopListeningToVideos();
    void OnServiceInitialised();
    void ApplyBannerPolicy();
    Routine InterstitialStep();
    Routine AskForLocation();
    void VideoRewarded();
    void VideoClosed();
};

}  // namespace tarnhill
