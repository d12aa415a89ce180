/*
 * Counts in real time because the revive offer sets the time scale to 0.
 */
#include "game/level/hud/RevivePopUp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/adverts/QelAdHelper.h"

namespace tarnhill {

int RevivePopUp::TimeRemaining() const {
    return static_cast<int>(std::ceil(ReviveDuration - (Time::RealNow() - startTime)));
}

void RevivePopUp::OnEnable() {
    instance = this;
    startTime = Time::RealNow();
    isCounting = true;
    QelAdHelper::ToggleBanner(false);
}

void RevivePopUp::OnFrame() {
    const int remaining = TimeRemaining();
    // Stops before the text is written, so 0 is not shown.
    if (remaining <= 0) isCounting = false;
    if (!isCounting) return;
    CounterText->text = std::to_string(remaining);
    // Moves in whole-second steps: with 3 of 5 seconds left, 1 - 3/5 = 0.4.
    RingFill->fillAmount = 1 - static_cast<float>(remaining) / ReviveDuration;
}

}  // namespace tarnhill
