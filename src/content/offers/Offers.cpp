/*
 * Binds two scene names to the functions that build them, so that either can be loaded by name.
 */
#include "content/offers/Offers.h"

#include "content/offers/GiftScreen.h"
#include "content/offers/LevelEndPopups.h"
#include "engine/core/Scenes.h"

namespace tarnhill {

void RegisterOffers() {
    Scenes::Register("Rewards", BuildRewards);
    Scenes::Register("LevelEnd", BuildLevelEnd);
}

}  // namespace tarnhill
