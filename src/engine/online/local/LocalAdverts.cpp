/*
 * Plays the advert and rewarded video services locally: requests are checked against the known
 * units and the network, `ServiceScreens` does the showing, and events are raised through `Later`.
 * Callbacks capture `this`, so the services must outlive whatever is still queued.
 */
#include "engine/online/local/LocalAdverts.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "engine/online/local/ServiceLoop.h"
#include "engine/storage/Prefs.h"

namespace tarnhill {
namespace {

using ServiceLoop::Later;

constexpr const char* kConsentKey = "service.adverts.consent";
constexpr float kStartSeconds = 0.2f;

}  // namespace

void LocalAdverts::Initialise(const std::string& configurationUnit) {
    Later(
        [this, configurationUnit] {
            // Set before the event, so its subscribers already find the service initialised.
            ready = true;
            initialised.Raise(configurationUnit);
        },
        kStartSeconds);
}

std::string LocalAdverts::LoadError(const std::string& unit) const {
    if (!knownUnits.contains(unit)) return "unknown advert unit";
    return Device::IsReachable() ? "" : "no network";
}

void LocalAdverts::CreateBanner(const std::string& unit) {
    Later([this, unit] {
        const std::string error = LoadError(unit);
        // A failed load also forgets and hides the previous banner.
        bannerUnit = error.empty() ? unit : "";
        Online::Screens().SetBannerVisible(error.empty());
        if (!error.empty()) return bannerFailed.Raise(error);
        bannerLoaded.Raise(unit);
    });
}

void LocalAdverts::ShowBanner(const std::string& unit, bool visible) {
    if (unit == bannerUnit) Online::Screens().SetBannerVisible(visible);
}

void LocalAdverts::RequestInterstitial(const std::string& unit) {
    Later([this, unit] {
        // Checked when the delayed call runs, not at the request, so units registered in between
        // are accepted.
        if (const std::string error = LoadError(unit); !error.empty()) return interstitialFailed.Raise(error);
        interstitialUnit = unit;
        interstitialLoaded.Raise(unit);
    });
}

void LocalAdverts::ShowInterstitial(const std::string& unit) {
    if (unit != interstitialUnit) return;
    // One load pays for one showing; a second call is ignored until another interstitial has
    // loaded.
    interstitialUnit.clear();
    // Queued before the screen is asked, because the default `ServiceScreens` closes at once and
    // so queues the dismissal immediately.
    Later([this, unit] { interstitialShown.Raise(unit); });
    Online::Screens().ShowInterstitial([this, unit] { Later([this, unit] { interstitialDismissed.Raise(unit); }); });
}

// A stored number of no status reads as unknown, so that the player is asked again.
ConsentStatus LocalAdverts::CurrentConsent() const {
    return EnumFromNumber<ConsentStatus>(Prefs::GetInt(kConsentKey)).value_or(ConsentStatus::Unknown);
}

void LocalAdverts::ShowConsentDialog() {
    // Each showing uses up the loaded dialog.
    if (!std::exchange(consentDialogLoaded, false)) return;
    Online::Screens().ShowConsent([this](bool consented) {
        const ConsentStatus status = consented ? ConsentStatus::Consented : ConsentStatus::Denied;
        Prefs::SetInt(kConsentKey, static_cast<int>(status));
        Prefs::Save();
        // The choice is stored first, so `CurrentConsent` already agrees with the event.
        Later([this, status] { consentChanged.Raise(status); });
    });
}

void LocalRewardedVideos::Initialise(const std::string& applicationKey, const std::string& /*userId*/) {
    hasKey = !applicationKey.empty();
    SetAvailable(hasKey);
}

void LocalRewardedVideos::ValidateIntegration() const {
    Log::Debug("Rewarded videos: {}", hasKey ? "ready" : "no application key");
}

// The state changes at once and the event follows, carrying its own copy of the value.
void LocalRewardedVideos::SetAvailable(bool value) {
    available = value;
    Later([this, value] { availabilityChanged.Raise(value); });
}

void LocalRewardedVideos::Show(const std::string& placement) {
    if (!available) return;
    // Blocks a second `Show` while this video plays; `Finish` lifts it.
    SetAvailable(false);
    Later([this] {
        opened.Raise();
        started.Raise();
    });
    Online::Screens().ShowVideo(
        [this, placement](bool watched) { Later([this, placement, watched] { Finish(placement, watched); }); });
}

void LocalRewardedVideos::Finish(const std::string& placement, bool watched) {
    if (watched) {
        ended.Raise();
        rewarded.Raise(placement);
    }
    // Available again before `closed` is raised, so a subscriber can start the next video from
    // there. A video cut short gets here without a reward.
    SetAvailable(true);
    closed.Raise();
}

}  // namespace tarnhill
