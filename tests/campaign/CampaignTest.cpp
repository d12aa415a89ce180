#include "content/levels/Course.h"
#include "engine/core/Scenes.h"
#include "engine/device/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/level/GamePlayManager.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "playtest/GameTest.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

using Labels = std::vector<std::string>;

/// What a player presses to get past adverts, offers and congratulations.
const Labels kInterruptions = {
    "CloseAdvert", "ContinueAfterAdvert", "AllowAdverts", "RateLater", "FeedbackLater", "Later", "Collect", "Close",
    "OkButton"};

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
            TapFirstOf(choices);
        }
    }

    void TapFirstOf(const Labels& labels) {
        const std::vector<ScreenReader::Control> controls = ScreenReader::Controls();
        for (const std::string& label : labels) {
            for (const ScreenReader::Control& control : controls) {
                if (!control.point || control.object->name != label) continue;
                const Vec2 share = *control.point / Screen::Size();
                return player.TapAt({share.x, 1 - share.y});
            }
        }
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

    ScriptedPlayer player{*this};
};

TEST_F(Campaign, ANewPlayerCanFinishTheGame) {
    Boot();
    TapUntilScene({"Accept", "Next", "InstructorLeft", "AvatarRight", "TapToContinue"}, "Menu");
    TapUntilScene({"Level_1", "NOVICE"}, "Level_1");
    WinLevels(1, 6);
    Relaunch();
}

}  // namespace
}  // namespace tarnhill
