#pragma once

#include <memory>

#include "engine/online/AdvertServices.h"
#include "engine/online/AnalyticsService.h"
#include "engine/online/GamesService.h"

/// The outside services of this launch. Each is a local stand-in unless another has been installed before first use.
namespace tarnhill::Online {

AnalyticsService& Analytics();
AdvertService& Adverts();
RewardedVideoService& RewardedVideos();
GamesService& Games();

void Install(std::unique_ptr<AnalyticsService> service);
void Install(std::unique_ptr<AdvertService> service);
void Install(std::unique_ptr<RewardedVideoService> service);
void Install(std::unique_ptr<GamesService> service);

}  // namespace tarnhill::Online
