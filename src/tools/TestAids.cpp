/*
 * These components set the game's shared state or load scenes directly, so a test scene can reach
 * a level or a balance without the menus. LevelTestLoader and InterimTester wait a second after
 * their start before they act.
 */
#include "tools/TestAids.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/level/GamePlayManager.h"
#include "game/level/sequence/LevelChoice.h"
#include "game/menus/interim/InterimScreen.h"
#include "game/services/packages/LevelPackManager.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {

void CheatButton::WIN() {
    if (GamePlayManager* level = GamePlayManager::gameManager) level->WinTheGame();
}

void CheatButton::GiveCoins() { ScoreManager::UpdateCoinBalance(coinstoGive); }

void LevelTestLoader::OnStart() {
    QelGameConstants::gameMode = _gameMode;
    if (_gameScope) Instantiate(_gameScope);
    After(1, [this] { LoadLevel(); });
}

void LevelTestLoader::Load(int number, GameMode mode) {
    Log::Info("Testing level {}", number);
    // The level is added to the city scene, so the city has to be loaded first.
    Scenes::Load("Roadsign_City");
    SelectLevel(number, mode);
    Scenes::Load("Level_" + std::to_string(number), LoadMode::Additive);
}

void InterimTester::OnStart() {
    After(1, [this] { ShowInfo(); });
}

void InterimTester::ShowInfo() {
    if (!InterimScreen::instance || !testinfo) return;
    // The number is shown one higher than it is stored, so a stored 0 reads as car 1.
    testinfo->text =
        fmt::format("Garage Car No: {}\n HighestUnlockPrice: {}", QelGameConstants::CarUnlockPopUpNumber + 1,
                    InterimScreen::instance->highestCarUnlockPrice);
}

void InterimTester::SimulateInterim() { Scenes::Load(Scenes::Active().Name()); }

void Invoker::OnFrame() {
    constexpr float kPollSeconds = 10;
    if (Input::KeyUp(Key::Digit1) || Input::KeyUp(Key::Digit2) || Input::KeyUp(Key::Digit3)) {
        // The running poll is cancelled before its handle is overwritten, so a new press starts
        // the ten seconds afresh.
        poll.Cancel();
        poll = Every(kPollSeconds, kPollSeconds, [this] { CheckProgress(); });
    } else if (Input::KeyUp(Key::A) && LevelPackManager::Instance()) {
        LevelPackManager::Instance()->ClearCache();
    }
}

void Invoker::DownloadComplete() { Log::Info("complete"); }

void Caltime::OnStart() {
    constexpr int kFullHealth = 3;
    constexpr float kCostOfDamage = 0.35f;
    timeRemaining = maxTimeInSeconds - besttime;
    // For 30 of 120 seconds the root is 0.5 and so is the score. With currentDamage at 1, the
    // handicap is 2 * 0.35 + 1 = 1.7, and about 0.29 is logged.
    const float timeScore = 1 - std::sqrt(static_cast<float>(besttime) / static_cast<float>(maxTimeInSeconds));
    const float handicap = static_cast<float>(kFullHealth - currentDamage) * kCostOfDamage + 1;
    Log::Info("ideal time:{}", FloatToString(timeScore / handicap));
}

}  // namespace tarnhill
