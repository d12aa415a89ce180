// The advert layer's start-up, banner and interstitials. Its rewarded videos are in RewardedVideos.cpp.
#include "game/services/adverts/QelAdHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "game/services/adverts/LocationPermission.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/AudioManager.h"
#include "game/state/DeviceSize.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ServiceSettings.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;

// Creating and showing the banner both look the unit up here, so they name the same one on a given
// device.
std::string BannerUnit() { return ServiceSettings::Key(DeviceSize::isPhone() ? "phoneBanner" : "tabletBanner"); }

std::string InterstitialUnit() {
    return ServiceSettings::Key(DeviceSize::isPhone() ? "phoneInterstitial" : "tabletInterstitial");
}

// With both flags down, the next `InterstitialStep` requests a new advert; with either one up it
// wouldn't.
void ForgetInterstitial() {
    Q::isInterstitialRequested = false;
    Q::isInterstitialLoaded = false;
}

/// A handler that only logs.
auto Trace(const char* event) {
    // The handler keeps the pointer and not a copy of the text, so `event` must outlive the
    // subscription, as a string literal does.
    return [event](const std::string& detail) { Log::Debug("{}{}", event, detail); };
}

}  // namespace

PerLaunch<float> QelAdHelper::interstitialTimer;
PerLaunch<bool> QelAdHelper::isBannerAdLoaded;
PerLaunch<bool> QelAdHelper::HasAskedForPermission;

void QelAdHelper::OnCreate() {
    // An object that fails the claim stops here and doesn't initialise the advert service a second
    // time.
    if (!ClaimInstance(instance, *this)) return;
    advertisingID = Device::Info().advertisingId;
    Online::Adverts().Initialise(ServiceSettings::Key("phoneBanner"));
}

void QelAdHelper::OnEnable() {
    // Only the claimed instance subscribes; a second set of handlers would count and log each
    // event twice.
    if (instance != this) return;
    AdvertService& adverts = Online::Adverts();
    Scenes::OnLoaded().Subscribe(this, [this](Scene&, LoadMode) { ApplyBannerPolicy(); });
    adverts.initialised.Subscribe(this, [this](const std::string&) { OnServiceInitialised(); });
    adverts.consentChanged.Subscribe(this, [this](ConsentStatus status) {
        // The handler removes itself at the first change, so a later change of status isn't logged
        // while this component stays enabled.
        Online::Adverts().consentChanged.Unsubscribe(this);
        // Set for whatever status arrives; only the analytics event below depends on the player
        // having consented.
        Q::AdsGDPRConsentDone = true;
        if (status == ConsentStatus::Consented)
            QelFirebaseHelper::LogFireBaseEvent("gdpr_popup", "Action", "gdpr_popup_accept", false);
    });
    ListenToBanner();
    ListenToInterstitials();
    ListenToVideos();
}

void QelAdHelper::OnStart() {
    Stored::Write("adid", advertisingID);
    Q::advertising_ID = advertisingID;
    Online::RewardedVideos().Initialise(ServiceSettings::Key("rewardedVideo"), advertisingID);
    Online::RewardedVideos().ValidateIntegration();
}

void QelAdHelper::OnDisable() {
    AdvertService& adverts = Online::Adverts();
    Scenes::OnLoaded().Unsubscribe(this);
    adverts.consentChanged.Unsubscribe(this);
    // These events share one handler type and can go through one loop; scene loading and consent
    // have other types and are handled above. An event newly subscribed to in `ListenToBanner` or
    // `ListenToInterstitials` must be added here, because its handler may hold `this`.
    for (auto* event : {&adverts.initialised, &adverts.bannerLoaded, &adverts.bannerFailed, &adverts.bannerClicked,
                        &adverts.bannerExpanded, &adverts.bannerCollapsed, &adverts.interstitialLoaded,
                        &adverts.interstitialFailed, &adverts.interstitialShown, &adverts.interstitialClicked,
                        &adverts.interstitialDismissed, &adverts.interstitialExpired}) {
        event->Unsubscribe(this);
    }
    StopListeningToVideos();
}

// The timer grows by fixed physics steps, and goes back to zero when an interstitial is dismissed
// or a rewarded video ends, pays or closes.
void QelAdHelper::OnPhysicsStep() { *interstitialTimer += Time::kPhysicsStep; }

void QelAdHelper::OnAppPause(bool paused) { Online::RewardedVideos().SetAppPaused(paused); }

void QelAdHelper::OnServiceInitialised() {
    Online::Adverts().LoadPlugins({ServiceSettings::Key("phoneBanner"), ServiceSettings::Key("tabletBanner"),
                                   ServiceSettings::Key("phoneInterstitial"),
                                   ServiceSettings::Key("tabletInterstitial")});
    if (IsGDPRApplicable()) Online::Adverts().LoadConsentDialog();
}

// While the service can't say yet, the answer is no, and `OnServiceInitialised` then loads no
// consent dialog.
bool QelAdHelper::IsGDPRApplicable() { return Online::Adverts().IsConsentApplicable().value_or(false); }

// Banner ----------------------------------------------------------------------------------------------------------

void QelAdHelper::RequestBanner() { Online::Adverts().CreateBanner(BannerUnit()); }

void QelAdHelper::ToggleBanner(bool isOn) {
    // A call made before a banner has loaded is dropped and not remembered, so the `bannerLoaded`
    // handler makes its own choice of visibility.
    if (isBannerAdLoaded) Online::Adverts().ShowBanner(BannerUnit(), isOn);
}

// Runs after each scene load. A scene named in neither list keeps the banner as it was, which
// leaves levels to components such as `ShowHideAdbanner`.
void QelAdHelper::ApplyBannerPolicy() {
    const std::string& scene = Scenes::Active().Name();
    if (scene == "Menu") RequestBanner();
    if (scene == "Intro" || scene == "Menu" || scene == "Garage") {
        ToggleBanner(false);
    } else if (scene == "LevelSelect" || scene == "GameOver" || scene == "InterimScreen") {
        ToggleBanner(true);
    }
}

void QelAdHelper::ListenToBanner() {
    AdvertService& adverts = Online::Adverts();
    adverts.bannerLoaded.Subscribe(this, [](const std::string&) {
        // Must be set before the call below, since `ToggleBanner` does nothing while it is false.
        isBannerAdLoaded = true;
        const std::string& scene = Scenes::Active().Name();
        // The load may finish in a different scene from the one that requested it, so the scene
        // active now decides. These are partial matches: "Interim" covers "InterimScreen".
        if (!Contains(scene, "Roadsign_City") && !Contains(scene, "Interim") && !Contains(scene, "GameOver"))
            ToggleBanner(false);
    });
    adverts.bannerFailed.Subscribe(this, [](const std::string& error) {
        isBannerAdLoaded = false;
        Log::Debug("onAdFailedEvent: {}", error);
    });
    adverts.bannerClicked.Subscribe(this, Trace("onAdClickedEvent: "));
    adverts.bannerExpanded.Subscribe(this, Trace("onAdExpandedEvent: "));
    adverts.bannerCollapsed.Subscribe(this, Trace("onAdCollapsedEvent: "));
}

// Interstitials ---------------------------------------------------------------------------------------------------

void QelAdHelper::CheckForInterstitial() {
    // Offline or switched off, nothing starts and nothing is queued; it takes another call to try
    // again.
    if (Q::isInterstitialOn != 0 && Device::IsReachable()) StartRoutine(InterstitialStep());
}

// Each call takes one step at most: it requests an advert, or shows the loaded one if the timer
// has reached its threshold. While a request is pending it does nothing. If the threshold were 90,
// a loaded advert would be kept at 60 seconds and shown by the first call at 90 or later.
Routine QelAdHelper::InterstitialStep() {
    if (!Q::isInterstitialRequested && !Q::isInterstitialLoaded) {
        // Raised before the request goes out, so that calls made while it is pending don't send
        // another.
        Q::isInterstitialRequested = true;
        Online::Adverts().RequestInterstitial(InterstitialUnit());
    } else if (Q::isInterstitialLoaded && *interstitialTimer >= static_cast<float>(*Q::InterstitialTimer)) {
        // Counted when the decision to show is made, a second before the service is asked to show
        // the advert.
        ++Q::fb_interstitial_impression;
        QelFirebaseHelper::UserProperty("interstitial_impression", std::to_string(*Q::fb_interstitial_impression));
        co_await RealSeconds(1);
        Online::Adverts().ShowInterstitial(InterstitialUnit());
    }
}

void QelAdHelper::ListenToInterstitials() {
    AdvertService& adverts = Online::Adverts();
    adverts.interstitialLoaded.Subscribe(this, [](const std::string& unit) {
        Log::Debug("onInterstitialLoadedEvent: {}", unit);
        Q::isInterstitialLoaded = true;
        Q::isInterstitialRequested = false;
    });
    adverts.interstitialFailed.Subscribe(this, [this](const std::string& error) {
        Log::Debug("onInterstitialFailedEvent: {}", error);
        // The flags must be cleared before the check, or the step would still see a pending
        // request and do nothing. The check then asks for a replacement at once if the device is
        // online.
        ForgetInterstitial();
        CheckForInterstitial();
    });
    adverts.interstitialShown.Subscribe(this, [](const std::string& unit) {
        Log::Debug("onInterstitialShownEvent: {}", unit);
        // The sound stays muted until the dismissal handler turns it on again.
        AudioManager::SetMuted(true);
    });
    adverts.interstitialClicked.Subscribe(this, Trace("onInterstitialClickedEvent: "));
    adverts.interstitialDismissed.Subscribe(this, [this](const std::string& unit) {
        Log::Debug("onInterstitialDismissedEvent: {}", unit);
        // Timer and flags are reset before the check, which therefore requests the next advert
        // straight away. That one can load early but has to wait for the full interval before it
        // is shown.
        interstitialTimer = 0;
        AudioManager::SetMuted(false);
        ForgetInterstitial();
        CheckForInterstitial();
    });
    adverts.interstitialExpired.Subscribe(this, [this](const std::string& unit) {
        Log::Debug("onInterstitialExpiredEvent: {}", unit);
        CheckForInterstitial();
    });
}

// Location --------------------------------------------------------------------------------------------------------

void QelAdHelper::CheckPermission() { StartRoutine(AskForLocation()); }

Routine QelAdHelper::AskForLocation() {
    co_await RealSeconds(1);
    // `ClaimOffer` receives the launch flag by reference and records the offer itself, so a true
    // result must be followed by the request.
    if (LocationPermission::ClaimOffer(*HasAskedForPermission)) LocationPermission::Request();
}

}  // namespace tarnhill
