#pragma once

#include <memory>

#include "engine/online/AdvertServices.h"
#include "engine/online/AnalyticsService.h"
#include "engine/online/GamesService.h"
#include "engine/online/PushService.h"
#include "engine/online/RemoteSettingsService.h"
#include "engine/online/ServiceScreens.h"

/// The outside services of this launch. Each is a local stand-in unless another has been installed before first use.
namespace tarnhill::Online {

AnalyticsService& Analytics();
AdvertService& Adverts();
RewardedVideoService& RewardedVideos();
GamesService& Games();
RemoteSettingsService& RemoteSettings();
PushService& Push();
ServiceScreens& Screens();

void Install(std::unique_ptr<AnalyticsService> service);
void Install(std::unique_ptr<AdvertService> service);
void Install(std::unique_ptr<RewardedVideoService> service);
void Install(std::unique_ptr<GamesService> service);
void Install(std::unique_ptr<RemoteSettingsService> service);
void Install(std::unique_ptr<PushService> service);
void Install(std::unique_ptr<ServiceScreens> screens);

}  // namespace tarnhill::Online
