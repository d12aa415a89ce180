#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class CoinShower;
class Text;

/// Counts a display of the balance up by coins that have been credited already, while an effect plays.
class CoinFlow : public Component {
public:
    static inline Ref<CoinFlow> instance;

    Ref<CoinShower> EarnedCoins, DoubleCoins;
    Ref<Text> TotalCoinsDisplay;  ///< May be absent.

    void StartEarnedCoinAnimation(int coins) { StartRoutine(TotalCoinUpdateAnimation(coins, EarnedCoins)); }
    void StartDoubleCoinAnimation(int coins) { StartRoutine(TotalCoinUpdateAnimation(coins, DoubleCoins)); }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    Routine TotalCoinUpdateAnimation(int coinsWon, Ref<CoinShower> effect);
    void ShowTotal(int coins);
};

}  // namespace tarnhill
