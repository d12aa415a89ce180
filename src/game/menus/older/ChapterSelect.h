#pragma once

#include "engine/core/PerLaunch.h"
#include "game/menus/older/OlderScreen.h"
#include "game/services/promotion/MoreGames.h"

namespace tarnhill {

/// Runs the older scene "ChapterSelect". Free drive, challenges, night and seasons each have three popups: locked,
/// ready to be unlocked, and congratulations. The scene decides which of the first two a tap opens.
class ChapterSelect : public OlderScreen {
public:
    static constexpr const char* kChallengesKey = "IsChallengesUnlocked";
    static constexpr const char* kNightKey = "IsNightUnlocked";
    static constexpr const char* kSeasonsKey = "IsSeasonsUnlocked";

    static inline Ref<ChapterSelect> inst;
    static inline PerLaunch<bool> HasAskedForPermission{false};

    Ref<SceneObject> permissionPopup;
    Ref<Image> CharacterImginPermission;  ///< Shows the character after whom this object is named.
    Sprite happyFace;
    Ref<SceneObject> FreeDriveLockedPopUp, FreeDriveUnLockedPopUp, CongratsPopUp;
    Ref<SceneObject> ChallengeLockedPopUp, ChallengeUnLockedPopUp, ChallengeCongratsPopUp;
    Ref<SceneObject> NightLockedPopUp, NightUnLockedPopUp, NightCongratsPopUp;
    Ref<SceneObject> SeasonsLockedPopUp, SeasonsUnLockedPopUp, SeasonsCongratsPopUp;
    Ref<SceneObject> updateGamePopup, GarageLoadingPopup, freeModeSelectPanel;
    MoreGamesManager::Tiles alsoPlayImg;

    // Navigation ------------------------------------------------------------------------------------------------

    void OpenChapter() { Scenes::Load("LevelSelect"); }
    void OpenTarnhill() { Scenes::Load("ChapterSelect"); }
    void OpenSeasons() { Scenes::Load("LevelSelect_Seasons"); }
    void SeasonsDriveNowCongrats() { OpenSeasons(); }
    void ChallengeDriveNowCongrats() { Scenes::Load("LevelSelect_missions"); }
    void ChallengeDriveNowCongratsNight() { Scenes::Load("LevelSelect_night"); }
    void DriveNowCongrats();
    void StartFreeMode(int /*scene*/) { DriveNowCongrats(); }
    /// Starts the free drive by day (1), at dusk (2) or at night (3).
    void StartFreeModeScene(int mode);
    void BackFromFreeMode() { Hide(freeModeSelectPanel); }
    void BacktoIntro() { Scenes::Load("Intro"); }
    void BacktoTarnhill() { BacktoIntro(); }
    Routine StartSceneCoFree() { return LoadShortly("LevelSelect_FreeMode"); }
    Routine LoadingScenes() { return LoadShortly("LevelSelect_missions"); }

    /// Waits behind a popup for as long as the car catalogue is incomplete.
    void Garage();
    void CheckGarageLoadProgressCancel();

    // Unlocking -------------------------------------------------------------------------------------------------

    void UnlockNowUnlocked();
    void ChallengeUnlockedNowUnlocked();
    void ChallengeUnlockedNowUnlockedNight();
    void SeasonsUnlockedNowUnlocked();

    void LaterUnlocked() { Hide(FreeDriveUnLockedPopUp); }
    void LaterLocked() { Hide(FreeDriveLockedPopUp); }
    void LaterCongrats() { Hide(CongratsPopUp); }
    void ChallengeLaterUnlocked() { Hide(ChallengeUnLockedPopUp); }
    void ChallegneLaterLocked() { Hide(ChallengeLockedPopUp); }
    void ChallengeLaterCongrats() { Hide(ChallengeCongratsPopUp); }
    void LaterUnlockedNight() { Hide(NightUnLockedPopUp); }
    void ChallengeLaterUnlockedNight() { LaterUnlockedNight(); }
    void NightLaterLocked() { Hide(NightLockedPopUp); }
    void NightLaterCongrats() { Hide(NightCongratsPopUp); }
    void LaterUnlockedSeasons() { Hide(SeasonsUnLockedPopUp); }
    void SeasonsLaterLocked() { Hide(SeasonsLockedPopUp); }
    void SeasonsLaterCongrats() { Hide(SeasonsCongratsPopUp); }

    // Services --------------------------------------------------------------------------------------------------

    void RequestPermission();
    void ShowNativePermissionPopup();
    void ShowUpdatePopup();
    void UpdateNow();
    void UpdateLater() { Hide(updateGamePopup); }
    void OnGameCenter();
    /// A tap on a tile, from 1.
    void promoClick(int slot) { MoreGamesManager::OpenStorePage(slot); }

private:
    void OnCreate() override;
    void OnStart() override;
    void CheckGarageLoadProgress();

    Timer garageWait;
};

}  // namespace tarnhill
