#pragma once

#include "game/state/catalogue/AvatarDynamicData.h"
#include "game/state/catalogue/CarProperties.h"
#include "game/state/catalogue/StoredCatalogue.h"

/// The entries of the car and avatar documents.
namespace tarnhill {

const StoredCatalogue& StoredCars();
_DynamicCarProperties CarFromEntry(const Json& entry);
Json CarToEntry(_DynamicCarProperties car);

const StoredCatalogue& StoredAvatars();
AvatarInfo AvatarFromEntry(const Json& entry);
Json AvatarToEntry(AvatarInfo avatar);

}  // namespace tarnhill
