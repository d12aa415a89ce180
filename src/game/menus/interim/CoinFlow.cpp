#include "game/menus/interim/CoinFlow.h"

#include "engine/ui/Text.h"
#include "game/gifts/CoinShower.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {

void CoinFlow::OnStart() {
    ShowTotal(ScoreManager::GetCoinBalance() - QelGameConstants::totallevelCoinsEarnedMultiplied());
}

Routine CoinFlow::TotalCoinUpdateAnimation(int coinsWon, Ref<CoinShower> effect) {
    constexpr int kCoinsPerFrame = 10;
    const int target = ScoreManager::GetCoinBalance();
    int shown = target - coinsWon;
    effect->Play();
    for (int coins = coinsWon; coins > 0; coins -= kCoinsPerFrame) {
        // Counting on once the coins have stopped flying would write a lower total over the final one every other
        // frame, and the balance would flicker until the count ran out.
        if (!effect->IsEmitting()) co_return ShowTotal(target);
        shown = Clamp(shown + kCoinsPerFrame, 0, target);
        ShowTotal(shown);
        co_await NextFrame();
    }
}

void CoinFlow::ShowTotal(int coins) {
    if (TotalCoinsDisplay) TotalCoinsDisplay->text = std::to_string(coins);
}

}  // namespace tarnhill
