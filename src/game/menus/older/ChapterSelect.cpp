/*
 * Drives the older chapter screen: its start-up popups, the way to other scenes and the unlocking
 * of four features. OnStart may raise the update and permission popups, and the button handlers
 * then act on whichever popup is showing. Opening the garage can take longer, as a timer waits for
 * the car catalogue and loads the scene once it is complete.
 */
#include "game/menus/older/ChapterSelect.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "game/garage/widgets/GarageWidgets.h"
#include "game/level/LevelSupport.h"
#include "game/menus/older/LevelSelect.h"
#include "game/menus/startup/StartupPopups.h"
#include "game/services/adverts/LocationPermission.h"
#include "game/services/games/GameServicesHelper.h"
#include "game/state/QelGameConstants.h"
#include "game/state/catalogue/CompleteCatalogue.h"

namespace tarnhill {

void ChapterSelect::OnCreate() {
    // The first instance keeps the place; a later one does not replace it.
    if (!inst) inst = this;
}

void ChapterSelect::OnStart() {
    ShowUpdatePopup();
    ShowBalance();
    happyFace = GetSpriteFromResources("Char/" + Owner().name + "_happy");
    CharacterImginPermission->sprite = happyFace;
    // The flag lives for one launch and is passed to ClaimOffer, whose result decides whether the
    // popup appears.
    if (LocationPermission::ClaimOffer(*HasAskedForPermission)) SetShown(permissionPopup, true);
    LeavePause();
    MoreGamesManager::ShowCachedPictures(alsoPlayImg);
}

// Navigation ------------------------------------------------------------------------------------------------------

void ChapterSelect::DriveNowCongrats() {
    Log::Debug("added loading scene");
    StartRoutine(StartSceneCoFree());
}

void ChapterSelect::StartFreeModeScene(int mode) {
    // The chosen time of day is recorded before the loading routine starts, so it is in place when
    // the next scene opens.
    LevelSelect::FreeDriveRestartNumber = mode;
    AddLoadingScreen();
    StartRoutine(StartSceneCo(LevelSelect::EntryScene(GameMode::Open_World, 1)));
}

void ChapterSelect::Garage() {
    if (IsCarCatalogueComplete()) return Scenes::Load("Garage");
    SetShown(GarageLoadingPopup, true);
    // Stops a wait left from an earlier tap, so that two timers do not both try to load the
    // garage.
    garageWait.Cancel();
    garageWait = Every(1, 1, [this] { CheckGarageLoadProgress(); });
}

void ChapterSelect::CheckGarageLoadProgress() {
    if (!IsCarCatalogueComplete()) return;
    // Ends the timer and hides the popup before the scene changes. The player's own cancel takes
    // the same path, after which no tick is left to load the garage.
    CheckGarageLoadProgressCancel();
    Scenes::Load("Garage");
}

void ChapterSelect::CheckGarageLoadProgressCancel() {
    garageWait.Cancel();
    Hide(GarageLoadingPopup);
}

// Unlocking -------------------------------------------------------------------------------------------------------

void ChapterSelect::UnlockNowUnlocked() {
    // The feature's popups are passed in the order locked, ready, congratulations, as in the three
    // handlers below.
    UnlockFeature(kFreeDriveKey, FreeDriveLockedPopUp, FreeDriveUnLockedPopUp, CongratsPopUp);
}

void ChapterSelect::ChallengeUnlockedNowUnlocked() {
    UnlockFeature(kChallengesKey, ChallengeLockedPopUp, ChallengeUnLockedPopUp, ChallengeCongratsPopUp);
}

void ChapterSelect::ChallengeUnlockedNowUnlockedNight() {
    UnlockFeature(kNightKey, NightLockedPopUp, NightUnLockedPopUp, NightCongratsPopUp);
}

void ChapterSelect::SeasonsUnlockedNowUnlocked() {
    UnlockFeature(kSeasonsKey, SeasonsLockedPopUp, SeasonsUnLockedPopUp, SeasonsCongratsPopUp);
}

// Services --------------------------------------------------------------------------------------------------------

void ChapterSelect::RequestPermission() {
    Hide(permissionPopup);
    // The game's own popup is hidden first, and the system's request follows half a second later.
    After(0.5f, [this] { ShowNativePermissionPopup(); });
}

void ChapterSelect::ShowNativePermissionPopup() { LocationPermission::Request(); }

void ChapterSelect::ShowUpdatePopup() {
    if (ShowUpdatePopUp::ClaimPrompt()) SetShown(updateGamePopup, true);
}

void ChapterSelect::UpdateNow() {
    Device::OpenLink(QelGameConstants::RateUsLink());
    Hide(updateGamePopup);
}

void ChapterSelect::OnGameCenter() { GameServicesHelper::RequestAchievements(); }

}  // namespace tarnhill
