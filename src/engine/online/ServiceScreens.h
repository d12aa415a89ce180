#pragma once

#include <functional>
#include <string>

namespace tarnhill {

/// What the local stand-ins show. The game's content installs themed screens; this headless twin shows nothing and
/// answers like a patient player.
class ServiceScreens {
public:
    virtual ~ServiceScreens() = default;

    virtual void SetBannerVisible(bool /*visible*/) {}
    virtual void ShowInterstitial(std::function<void()> closed) { closed(); }
    virtual void ShowVideo(std::function<void(bool watchedToEnd)> closed) { closed(true); }
    virtual void ShowConsent(std::function<void(bool consented)> answered) { answered(false); }
    virtual void ShowUnlocked(const std::string& /*achievement*/) {}
    virtual void ShowAchievements(std::function<bool(const std::string& achievement)> /*isUnlocked*/) {}
};

}  // namespace tarnhill
