#pragma once

#include "engine/core/PerLaunch.h"
#include "game/menus/older/OlderScreen.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

/// Runs the older level-select screens.
class LevelSelect : public OlderScreen {
public:
    enum FreeDriveMode { kDay = 1, kDusk, kNight, kFog, kSnow };

    static constexpr const char* kFogKey = "IsFogUnlocked";
    static constexpr const char* kSnowKey = "IsSnowUnlocked";

    static inline PerLaunch<int> FreeDriveRestartNumber{0};  ///< The `FreeDriveMode` chosen last.

    Ref<Text> gracePlayMsg, LightText;
    Ref<Image> CarOnGarageBtn;
    Ref<SceneObject> noInternetPopup;
    Ref<SceneObject> LightButton;  ///< May be absent.
    Ref<SceneObject> fogUnlockedPopUp, fogLockedPopUp, fogCongratsPopUp;
    Ref<SceneObject> snowUnlockedPopUp, snowLockedPopUp, snowCongratsPopUp;

    /// How these screens name a level's scene: "Level_2_5" is the fifth level of the second chapter.
    static std::string EntryScene(GameMode mode, int place);

    /// `levelNo` is an `EntryScene`. Beyond the grace plays this needs a network.
    void StartLevel(std::string levelNo);
    Routine StartSceneCo(std::string levelno);
    void OpenFreeDrive(int DriveMode);
    /// The scene "Level_free" takes its time of day from `FreeDriveRestartNumber`.
    Routine StartFreeDrive_Day();
    Routine StartFreeDrive_Dusk() { return StartFreeDrive_Day(); }
    Routine StartFreeDrive_Night() { return StartFreeDrive_Day(); }
    void LightOnOff();

    void BackButton() { Scenes::Load("ChapterSelect"); }
    void BackFromSeasons() { Scenes::Load("LevelSelect_Seasons"); }
    void GarageBtn() { Scenes::Load("Garage"); }
    void SettingsBtn() { OpenSettings(); }

    void FogUnlocked() { UnlockFeature(kFogKey, fogLockedPopUp, fogUnlockedPopUp, fogCongratsPopUp); }
    void SnowUnlocked() { UnlockFeature(kSnowKey, snowLockedPopUp, snowUnlockedPopUp, snowCongratsPopUp); }
    void FogLater() { Hide(fogUnlockedPopUp); }
    void FogLaterLocked() { Hide(fogLockedPopUp); }
    void FogCongratsLater() { Hide(fogCongratsPopUp); }
    void SnowLater() { Hide(snowUnlockedPopUp); }
    void SnowLaterLocked() { Hide(snowLockedPopUp); }
    void SnowCongratsLater() { Hide(snowCongratsPopUp); }
    void FogCongratsTryNow() { Scenes::Load("LevelSelect_fog"); }
    void SnowCongratsTryNow() { Scenes::Load("LevelSelect_snow"); }
    void OpenFog() {}
    void OpenSnow() {}

private:
    void OnCreate() override { Hide(LightButton); }
    void OnStart() override;
};

}  // namespace tarnhill
