/*
 * Decides at screen start whether the rate-us button shows, from a shared switch and the stored
 * "rated" flag.
 */
#include "game/services/rating/RateUs.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/state/GameConstants.h"

namespace tarnhill {
namespace {

PerLaunch<Event<>> buttonHidden;

}  // namespace

Event<>& RateUsButton::OnHidden() { return buttonHidden; }

void DynamicRateUs::OnStart() {
    if (!Device::IsReachable()) GameConstants::dynamic_rateus = false;
    if (GameConstants::dynamic_rateus) rateUsButton->SetActive(true);
}

void RateUsButton::OnStart() {
    // Stays visible only while the switch is on and no rating is stored; an absent flag counts as
    // unrated.
    if (GameConstants::dynamic_rateus && !Stored::Read("rated", false)) return;
    buttonHidden->Raise();
    if (!GameConstants::dynamic_rateus) Log::Debug("here");
    Owner().SetActive(false);
}

}  // namespace tarnhill
