#pragma once

#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Color.h"
#include "framework/core/Singleton.h"
#include "framework/ui/buttons/OnButtonClick.h"

/// Where a banner or video advert service would plug into the framework. None is connected: the game's own adverts
/// don't go through these.

namespace tarnhill::Vantrel {

struct BannerAdSettings {
    bool TagForChildDirectedTreatment = true;
    bool IsDesignedForFamilies = false;
    std::vector<std::string> KeyWords;
    std::vector<std::string> TestDevices;
    DateTime Birthday = DateTime::From({.year = 1985});
    Color BackgroundColor = kWhite;
};

class BannerAdManager : public SingletonPersistant<BannerAdManager> {
public:
    std::string AdUnitIdAndroid;
    std::string AdUnitIdIos;
    BannerAdSettings Adverts;

    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitialBanner() {}

private:
    /// With no service to keep alive, it lives and dies with its scene.
    void GameSetup() override {}
};

class ShowHideAdvert : public Component {
public:
    bool ShowOnStart = true;
    bool HideOnDestroy = true;
};

/// Both explain in a dialog that no service is connected. No coins are given.
namespace VideoAds {

void ShowAdvert();
void ShowWatchAdvertForCoins(int coins);

}  // namespace VideoAds

class OnButtonClickWatchAdvertForCoins : public OnButtonClick {
public:
    int Coins = 0;

    void OnClick() override { VideoAds::ShowWatchAdvertForCoins(Coins); }
};

class ShowAdvert : public Component {
    void OnStart() override { VideoAds::ShowAdvert(); }
};

}  // namespace tarnhill::Vantrel
