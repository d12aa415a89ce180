#include "engine/online/Online.h"

#include "engine/core/PerLaunch.h"
#include "engine/online/local/LocalAdverts.h"
#include "engine/online/local/LocalAnalytics.h"
#include "engine/online/local/LocalGames.h"
#include "engine/online/local/LocalPush.h"
#include "engine/online/local/LocalRemoteSettings.h"

namespace tarnhill::Online {
namespace {

// `StandIn` must be default-constructible and derive from `Service`, or be `Service` itself.
template <class Service, class StandIn>
class Slot {
public:
    Service& Get() {
        if (!*service) service = std::make_unique<StandIn>();
        return **service;
    }
    // Destroys the service held until now, along with its subscribers' events; references from an
    // earlier `Get` must not be used afterwards.
    void Set(std::unique_ptr<Service> other) { service = std::move(other); }

private:
    PerLaunch<std::unique_ptr<Service>> service;
};

Slot<AnalyticsService, LocalAnalytics> analytics;
Slot<AdvertService, LocalAdverts> adverts;
Slot<RewardedVideoService, LocalRewardedVideos> videos;
Slot<GamesService, LocalGames> games;
Slot<RemoteSettingsService, LocalRemoteSettings> remoteSettings;
Slot<PushService, LocalPush> push;
Slot<ServiceScreens, ServiceScreens> serviceScreens;

}  // namespace

AnalyticsService& Analytics() { return analytics.Get(); }
AdvertService& Adverts() { return adverts.Get(); }
RewardedVideoService& RewardedVideos() { return videos.Get(); }
GamesService& Games() { return games.Get(); }
RemoteSettingsService& RemoteSettings() { return remoteSettings.Get(); }
PushService& Push() { return push.Get(); }
ServiceScreens& Screens() { return serviceScreens.Get(); }

void Install(std::unique_ptr<AnalyticsService> service) { analytics.Set(std::move(service)); }
void Install(std::unique_ptr<AdvertService> service) { adverts.Set(std::move(service)); }
void Install(std::unique_ptr<RewardedVideoService> service) { videos.Set(std::move(service)); }
void Install(std::unique_ptr<GamesService> service) { games.Set(std::move(service)); }
void Install(std::unique_ptr<RemoteSettingsService> service) { remoteSettings.Set(std::move(service)); }
void Install(std::unique_ptr<PushService> service) { push.Set(std::move(service)); }
void Install(std::unique_ptr<ServiceScreens> screens) { serviceScreens.Set(std::move(screens)); }

}  // namespace tarnhill::Online
