#pragma once

#include "game/garage/catalogue/AvatarDynamicData.h"
#include "game/garage/catalogue/CarProperties.h"
#include "game/garage/catalogue/StoredCatalogue.h"

/// The entries of the car and avatar documents.
namespace tarnhill {

const StoredCatalogue& StoredCars();
_DynamicCarProperties CarFromEntry(const Json& entry);
Json CarToEntry(_DynamicCarProperties car);

const StoredCatalogue& StoredAvatars();
AvatarInfo AvatarFromEntry(const Json& entry);
Json AvatarToEntry(AvatarInfo avatar);

}  // namespace tarnhill
