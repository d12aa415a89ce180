#include "game/services/rating/RateUs.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "game/garage/widgets/StarsRequired.h"
#include "game/state/GameConstants.h"

namespace tarnhill {

void DynamicRateUs::OnStart() {
    if (!Device::IsReachable()) GameConstants::dynamic_rateus = false;
    if (GameConstants::dynamic_rateus) rateUsButton->SetActive(true);
}

void RateUsButton::OnStart() {
    if (GameConstants::dynamic_rateus && !Stored::Read("rated", false)) return;
    if (auto* label = Scenes::FindComponent<StarsRequired>()) label->Owner().SetActive(false);
    if (!GameConstants::dynamic_rateus) Log::Debug("here");
    Owner().SetActive(false);
}

}  // namespace tarnhill
