#include "engine/core/Scenes.h"
#include "engine/device/Screen.h"
#include "game/services/packages/LevelPackManager.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/vehicle/Cars.h"
#include "playtest/Commands.h"
#include "playtest/GameTest.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

using Labels = std::vector<std::string>;

/// What a player presses to get past adverts, offers and congratulations.
const Labels kInterruptions = {
    "CloseAdvert", "ContinueAfterAdvert", "AllowAdverts", "RateLater", "FeedbackLater", "Later",
    "Collect",     "CollectKeys",         "Close",        "OkButton"};

/// Plays the whole game from an empty data folder, by taps and the test driver alone.
class Campaign : public GameTest {
protected:
    /// Keeps tapping the first of `labels` that is within reach, after any interruption, until `done`.
    void TapUntil(const Labels& labels, const std::function<bool()>& done) {
        Labels choices = kInterruptions;
        choices.insert(choices.end(), labels.begin(), labels.end());
        for (int attempt = 0; !RunUntil(done, 0.6f); ++attempt) {
            if (attempt == 150)
                throw std::runtime_error("stuck looking for " + labels.back() + " at:\n" + ScreenReader::Describe());
            if (!TapFirstOf(choices) && attempt % 5 == 4)
                player.Drag({0.8f, 0.5f}, {0.55f, 0.5f});  // Scrolls a list on.
        }
    }

    bool TapFirstOf(const Labels& labels) {
        const std::vector<ScreenReader::Control> controls = ScreenReader::Controls();
        for (const std::string& label : labels) {
            for (const ScreenReader::Control& control : controls) {
                if (!control.point || control.object->name != label) continue;
                const Vec2 share = *control.point / Screen::Size();
                player.TapAt({share.x, 1 - share.y});
                return true;
            }
        }
        return false;
    }

    void TapUntilScene(const Labels& labels, const std::string& scene) {
        TapUntil(labels, [&] { return Scenes::IsLoaded(scene); });
    }

    /// Quits, starts again and goes to the home menu, where nothing may have been lost.
    void Relaunch() {
        const auto savings = [] {
            return std::tuple(ScoreManager::GetCoinBalance(), ScoreManager::GetBluePrintsBalance(),
                              ScoreManager::GetKeysBalance(), *QelGameConstants::CurrentCar);
        };
        const auto before = savings();
        Boot();
        TapUntilScene({"TapToContinue"}, "Menu");
        EXPECT_EQ(savings(), before);
    }

    /// From the start of `first` to the end screen of `last`.
    void WinLevels(int first, int last) {
        for (int number = first; number <= last; ++number) {
            TapUntilScene({"NextLevel"}, "Level_" + std::to_string(number));
            const LevelResult result = DriveLevel(*this);
            if (!result.won || result.stars < 3) throw std::runtime_error(result.ToJson());
            TapUntilScene({"Next"}, "GameOver");
        }
    }

    void BuyAPackageCar() {
        const auto isPackage = [](const std::string& car) { return LevelPackManager::HasPackFile(car); };
        TapUntilScene({"GarageTab"}, "Garage");
        TapUntil({"NextCar"}, [&] { return Cars::instance && isPackage(Cars::instance->carName); });
        const int coins = ScoreManager::GetCoinBalance();
        TapUntil({"BuyWithCoins", "Drive"}, [] { return Scenes::IsLoaded("Roadsign_City"); });
        EXPECT_LT(ScoreManager::GetCoinBalance(), coins);
        EXPECT_TRUE(isPackage(QelGameConstants::CurrentCar));
    }

    ScriptedPlayer player{*this};
};

TEST_F(Campaign, ANewPlayerCanFinishTheGame) {
    Boot();
    TapUntilScene({"Accept", "Next", "InstructorLeft", "AvatarRight", "TapToContinue"}, "Menu");
    TapUntilScene({"Level_1", "NOVICE"}, "Level_1");
    WinLevels(1, 6);
    for (const auto& [difficulty, first, last] : {std::tuple{"SKILLED", 7, 14},
                                                  {"SEASONED", 15, 22},
                                                  {"PROFICIENT", 23, 31},
                                                  {"ADVANCED", 32, 40},
                                                  {"EXPERT", 41, 50}}) {
        Relaunch();
        const std::string level = "Level_" + std::to_string(first);
        TapUntilScene({level, difficulty}, level);
        WinLevels(first, last);
    }

    Relaunch();
    TapUntilScene({"Level_51", "ExtremeTab"}, "Level_51");
    WinLevels(51, 70);

    Relaunch();
    BuyAPackageCar();
    Relaunch();
    TapUntilScene({"Drive", "FreeDriveTab"}, "Level_71");
    ASSERT_TRUE(RunUntil([] { return Cars::instance; }));
    EXPECT_TRUE(LevelPackManager::HasPackFile(Cars::instance->carName));

    // This is the most advanced save that any test has, so it is also the one to play at random from.
    Quit();
    for (const bool offline : {false, true}) {
        options.engine.offline = offline;
        RunMonkey(options, 20'000);
    }
}

}  // namespace
}  // namespace tarnhill
