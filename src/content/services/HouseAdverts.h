#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace tarnhill {

class SceneObject;

/// The game's own road-safety messages, shown in turn wherever an advert goes.
class HouseAdverts {
public:
    void SetBannerVisible(bool visible);
    void ShowInterstitial(std::function<void()> closed);
    /// A five-second card, which the player can close early.
    void ShowVideo(std::function<void(bool watchedToEnd)> closed);
    static void ShowConsent(std::function<void(bool consented)> answered);

private:
    int shown = 0;
    Ref<SceneObject> banner;
};

}  // namespace tarnhill
