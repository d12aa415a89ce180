/*
 * Ties banner creation and visibility to the life of scene objects.
 */
#include "game/services/adverts/BannerComponents.h"

#include "engine/core/Log.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

void CreateBanner::OnStart() {
    QelAdHelper::RequestBanner();
    Log::Debug("Banner Create");
}

void ShowHideAdbanner::Apply(bool show) const {
    // A disallowed in-game banner is actively hidden, even when showing was asked for.
    const bool allowed = !isInGame || QelGameConstants::IsInGameBannerOn != 0;
    QelAdHelper::ToggleBanner(allowed && show);
}

}  // namespace tarnhill
