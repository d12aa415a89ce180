#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// The addresses, advert units and keys of this build, from assets/services.json. An unknown name throws `AssetError`.
namespace tarnhill::ServiceSettings {

/// Such as "worldClock" or "storePage"; resolved.
std::string Address(std::string_view name);
std::string Key(std::string_view name);
/// A built-in cross-promotion list: "ingame_multi_promo" or "more_games".
const Json& Promotions(std::string_view name);

/// An address that starts with "/" lies on the game's server. Pass every address that a document names through this.
std::string Resolve(const std::string& address);

}  // namespace tarnhill::ServiceSettings
