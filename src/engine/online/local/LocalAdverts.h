#pragma once

#include <set>

#include "engine/online/AdvertServices.h"

namespace tarnhill {

/// Serves the game's own house adverts through `ServiceScreens`. It starts without a network, but loads nothing then.
class LocalAdverts : public AdvertService {
public:
    void Initialise(const std::string& configurationUnit) override;
    bool IsInitialised() const override { return ready; }
    void LoadPlugins(const std::vector<std::string>& units) override { knownUnits.insert(units.begin(), units.end()); }

    void CreateBanner(const std::string& unit) override;
    void ShowBanner(const std::string& unit, bool visible) override;
    void RequestInterstitial(const std::string& unit) override;
    void ShowInterstitial(const std::string& unit) override;

    std::optional<bool> IsConsentApplicable() const override { return ready ? std::optional(true) : std::nullopt; }
    ConsentStatus CurrentConsent() const override;
    void LoadConsentDialog() override { consentDialogLoaded = true; }
    void ShowConsentDialog() override;

private:
    /// Empty when the unit can be served now.
    std::string LoadError(const std::string& unit) const;

    bool ready = false;
    bool consentDialogLoaded = false;
    std::set<std::string> knownUnits;
    std::string bannerUnit;        ///< Of the loaded banner.
    std::string interstitialUnit;  ///< Of the loaded interstitial.
};

/// A video is a short card that `ServiceScreens` shows. There is always one, unless one is playing.
class LocalRewardedVideos : public RewardedVideoService {
public:
    void Initialise(const std::string& applicationKey, const std::string& userId) override;
    void ValidateIntegration() const override;
    /// The card counts frames, so it stands still with the app.
    void SetAppPaused(bool /*paused*/) override {}
    bool IsAvailable() const override { return available; }
    void Show(const std::string& placement) override;

private:
    void SetAvailable(bool value);
    void Finish(const std::string& placement, bool watched);

    bool hasKey = false;
    bool available = false;
};

}  // namespace tarnhill
