/*
 * Steps for buying things: check the balance, take the coins, report the purchase. They are
 * separate calls, and the caller keeps the order; only the check looks at whether the player can
 * pay.
 */
#include "game/menus/shop/Spending.h"

#include "game/menus/offers/ShowNotEnoughCurrencyPopUp.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {

using Qel = QelGameConstants;

void ShowShortage(StorePreference currency) {
    // The notice is asked for only where it is active, so in other scenes a shortage passes
    // without a message.
    if (ShowNotEnoughCurrencyPopUp::IsActive()) ShowNotEnoughCurrencyPopUp::Instance()->Show(currency);
}

bool CanAffordCoins(int price) {
    // An exact match is enough: a balance of 100 pays a price of 100.
    if (ScoreManager::GetCoinBalance() >= price) return true;
    ShowShortage(StorePreference::COINS);
    return false;
}

// Doesn't test the balance, so CanAffordCoins() has to come first. The total is raised before it
// is reported: 300 spent so far and a price of 50 send "350".
void SpendCoins(int price) {
    ScoreManager::UpdateCoinBalance(-price);
    Qel::CoinsSpent += price;
    QelFirebaseHelper::UserProperty("total_coins_spent", std::to_string(*Qel::CoinsSpent));
}

void LogSpend(const std::string& item, const std::string& currency, int price, const AnalyticsParameter& source) {
    // The price goes under a key that is the currency's own name, so the same event has a
    // different amount field for each currency.
    QelFirebaseHelper::LogParameters("spend_virtual_currency", {{"item_name", item},
                                                                {"virtual_currency_name", currency},
                                                                {currency, price},
                                                                source,
                                                                {"chapter_name", ChapterName(Qel::gameModePlayed)},
                                                                {"current_level_played", *Qel::LastPlayedLevelNo}});
}

}  // namespace tarnhill
