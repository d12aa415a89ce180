/*
 * Fills the thank-you pop-up, counts ads asked for while the device is online, and unloads the
 * offers scene half a second after the back button.
 */
#include "game/level/pickups/EarnFreeStars.h"

#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/state/GameConstants.h"

namespace tarnhill {

void EarnFreeStars::ShowThankYou(int stars) {
    congratsPopUp->SetActive(true);
    starsText->text = "You have earned " + std::to_string(stars) + " stars!";
}

void EarnFreeStars::ShowOffers() { ShowNoInternetAlert(); }

void EarnFreeStars::ShowAd() {
    // Offline requests end here and leave the count untouched.
    if (!Device::IsReachable()) return ShowNoInternetAlert();
    ++numOfAdsWatched;
}

void EarnFreeStars::CloseOffers() { Scenes::Unload("Offers"); }

void EarnFreeStars::OnFrame() {
    if (Input::BackPressed()) After(0.5f, [this] { CloseOffers(); });
}

}  // namespace tarnhill
