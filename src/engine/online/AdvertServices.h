#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"

namespace tarnhill {

/// Stored by number.
enum class ConsentStatus { Unknown, Denied, DoNotTrack, PotentialWhitelist, Consented };
constexpr ConsentStatus LastOf(ConsentStatus) { return ConsentStatus::Consented; }

/// Banners, interstitials and the advert consent. Events arrive on a later frame and carry the advert unit, or the
/// error for a failure.
class AdvertService {
public:
    using UnitEvent = Event<const std::string&>;

    UnitEvent initialised;
    Event<ConsentStatus> consentChanged;
    UnitEvent bannerLoaded, bannerFailed, bannerClicked, bannerExpanded, bannerCollapsed;
    UnitEvent interstitialLoaded, interstitialFailed, interstitialShown, interstitialClicked, interstitialDismissed,
        interstitialExpired;

    virtual ~AdvertService() = default;

    virtual void Initialise(const std::string& configurationUnit) = 0;
    /// True once `initialised` has been raised.
    virtual bool IsInitialised() const = 0;
    /// A unit serves adverts only after this.
    virtual void LoadPlugins(const std::vector<std::string>& units) = 0;

    /// At the top centre. It shows as soon as it has loaded.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void ShowBanner(const std::string& unit, bool visible) = 0;
    virtual void RequestInterstitial(const std::string& unit) = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    /// Nothing while the service doesn't know.
    virtual std::optional<bool> IsConsentApplicable() const = 0;
    virtual ConsentStatus CurrentConsent() const = 0;
    virtual void LoadConsentDialog() = 0;
    virtual void ShowConsentDialog() = 0;
};

/// Videos that pay the player. Events arrive on a later frame: opened, started, then for a video watched to its end
/// ended and rewarded, and always closed.
class RewardedVideoService {
public:
    Event<> opened, started, ended, closed;
    Event<const std::string&> rewarded;  ///< With the placement.
    Event<bool> availabilityChanged;

    virtual ~RewardedVideoService() = default;

    virtual void Initialise(const std::string& applicationKey, const std::string& userId) = 0;
    /// Reports the state of the set-up to the log.
    virtual void ValidateIntegration() const = 0;
    virtual void SetAppPaused(bool paused) = 0;
    virtual bool IsAvailable() const = 0;
    /// An empty placement is the default one.
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace tarnhill
