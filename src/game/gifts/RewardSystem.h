#pragma once

#include <optional>
#include <string>

#include "engine/core/Calendar.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"
#include "game/state/Setting.h"

namespace tarnhill {

/// Keeps the time for the free gift. It asks a world clock, so that changing the device's clock doesn't shorten the
/// wait. Kept across scene loads.
class RewardSystem : public Component {
public:
    static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
    /// A gift that a video has brought forward is waiting.
    static constexpr Setting<bool> isRewardAvailablebyVideo{"isRewardAvailablebyVideo", false};
    static inline Ref<RewardSystem> instance;
    /// Raised once, after the first time request, with whether that failed and why.
    static inline PerLaunch<Event<bool, const std::string&>> onInitialize;

    std::string worldClockUrl;  ///< Empty for that of the service settings.
    bool useWorldClockApi = true;
    int maxRetries = 4;  ///< In all, for one launch.

    std::string errorMessage;
    bool isErrorConnect = false;
    int connectrionRetries = 0;
    bool isInitialized = false;  ///< A time request has succeeded, or the device's clock is used by choice.
    /// Local time. Without the world clock it follows the device's, shifted by the last offset known.
    DateTime now;
    DateTime lastRewardTime;
    TimeSpan GlobalTimeOffset;  ///< The world clock less the device's.
    float hours = 0;            ///< Between `now` and the last gift, at the last check.

    /// Whether the interval had passed at the last check.
    bool isRewardAvailable() const { return _rewardAvailable; }
    void SetIsRewardAvailable(bool available);
    /// By the interval or by a video.
    bool IsGiftWaiting() const { return _rewardAvailable || isRewardAvailablebyVideo; }
    void CheckifRewardsAvailable();
    /// Negative once the interval has passed.
    TimeSpan GetRemainingTime();
    /// Marks a gift as taken now.
    void ResetTimer();
    void UpdateNowTime();
    /// One time request, with whatever retries are left.
    Routine InitializeDate();
    Routine InitializeTimer();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { onInitialize->Unsubscribe(this); }
    void OnAppFocus(bool focused) override { SetInForeground(focused); }
    void OnAppPause(bool paused) override { SetInForeground(!paused); }

    void SetInForeground(bool foreground);
    void OnInitialized(bool error);
    void AcceptTime(DateTime local);
    /// Updates `lastRewardTime`; false when none is stored, or it can't be read.
    bool ReadLastRewardTime();
    bool IsNowKnown() const { return now.ticks != 0; }

    bool _rewardAvailable = false;
    bool isActualTimeSet = false;  ///< `now` is being kept current.
};

/// "hh:mm:ss"; a time that has run out reads as zero.
std::string FormatCountdown(TimeSpan remaining);

}  // namespace tarnhill
