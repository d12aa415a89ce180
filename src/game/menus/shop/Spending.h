#pragma once

#include <string>

#include "engine/online/AnalyticsService.h"
#include "game/state/GameEnums.h"

/// The steps that every purchase shares.
namespace tarnhill {

/// Tells the player that there isn't enough of a currency, in a scene that has the notice.
void ShowShortage(StorePreference currency);
/// Shows that notice when it answers false.
bool CanAffordCoins(int price);
/// Takes the coins and adds them to the total spent.
void SpendCoins(int price);
/// Sends "spend_virtual_currency".
void LogSpend(const std::string& item, const std::string& currency, int price, const AnalyticsParameter& source);

}  // namespace tarnhill
