#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"
#include "game/state/Setting.h"

namespace tarnhill {

/// The older settings object, kept across scene loads beside `QelGameConstants`: camera choice, free-drive stars, the
/// rating prompt and the navigation of the older screens.
class GameConstants : public Component {
public:
    enum class Scenes { MAIN_MENU, LEVEL_SELECT, CAR_SELECT, MODE_SELECT, FREE, INTRO };
    enum class Modes {
        Licence_test,
        Parking_garage,
        Car_test,
        City_test,
        Snow,
        Rain,
        Road_Signs,
        Free,
        New_City1,
        New_City2,
        New_City3
    };
    enum class Scenario { Night, Day, open, None };

    static inline Ref<GameConstants> constants;

    static constexpr Setting<int> camCounter{"cam", 0};          ///< The chase camera's position, 0 to 4.
    static constexpr Setting<int> tempCamCounter{"tempcam", 0};  ///< Kept while the driver walks in.
    static constexpr Setting<int> collectedStars{"coll stars", 0};
    static constexpr Setting<bool> dynamic_rateus{"dynamic_rateus", true};
    static constexpr Setting<bool> ShowNewxCarBlip{"ShowNewxCarBlip", false};
    static constexpr Setting<bool> ShowNewChapterBlip{"ShowNewChapterBlip", true};
    static constexpr Setting<int> OfferwallStars{"offerwall stars", 0};
    static constexpr Setting<int> RewardedStars{"rewardedStars", 5};
    static constexpr Setting<std::string> feedbackstring{"feedbacktext", "LIKE THE GAME?\nTELL US MORE!"};
    static constexpr Setting<bool> isBannerOnFromBack{"BannerOnBack", true};

    static PerLaunch<bool> isReviveOn;   ///< While set, running out of health doesn't end a level.
    static PerLaunch<int> citydamage;    ///< Crashes in this level.
    static PerLaunch<int> signaldemage;  ///< Signal violations in this level.
    static PerLaunch<int> gamesPlayed;
    static PerLaunch<int> restartCount;
    static PerLaunch<std::string> fromScreen;  ///< The city theme that the player came from, or "free".
    static PerLaunch<int> themeNumber;
    static PerLaunch<bool> homeFromLevelEnd;
    static PerLaunch<bool> comingFromCarUnlockPopUp;
    static PerLaunch<int> carCounterOverride;
    static PerLaunch<int> popupNumber;  ///< The layout of the new-car popup.
    static PerLaunch<float> tiltSensitivity;
    static PerLaunch<bool> isAndroidPhone;
    static PerLaunch<float> screenWidth;      ///< Inches.
    static PerLaunch<float> screenHeight;     ///< Inches.
    static PerLaunch<double> androidDevSize;  ///< The diagonal in inches.
    static PerLaunch<std::string> currentNotificationText;
    static PerLaunch<int> gameplayCount;

    Scenes currentScene = Scenes::MAIN_MENU;
    Modes currentMode = Modes::Licence_test;
    Scenario currentScenario = Scenario::Night;
    /// The car and camera as the seamless level loader carries them over.
    bool keepPlayerStats = false;
    Vec3 playerPos, playerRot, playerVelocity, cameraPos, cameraRot;
    bool authenticated = false;
    bool externalLinkclicked = false;  ///< The app is out of focus.

    static void ShowRateUsPopUp();
    /// Measures the screen; true up to a diagonal of 6 inches.
    static bool IsAndroidPhone();
    static std::string androidDevType();
    /// Shows the no-internet alert when it answers false.
    static bool isNetConnected();
    static void ShowNotification(std::string text);
    static void ShowNotificationChapter(std::string text);
    /// Adds the stored play count to `gameplayCount`, stores the sum and returns it.
    static int _gamePlayCount();

    void playerAuthenticated() { authenticated = true; }
    void OnGameCenter() { isNetConnected(); }

private:
    void OnCreate() override;
    void OnEnable() override { externalLinkclicked = false; }
    void OnStart() override;
    void OnAppFocus(bool focused) override { externalLinkclicked = !focused; }
};

/// The one-button alert that tells the player that the device has no network.
void ShowNoInternetAlert();

}  // namespace tarnhill
