/*
 * Leads the player through the opening pages and into driving. NextPage starts a delay, after
 * which `pageCounter` goes up and the matching page is shown; passing the last page runs
 * BeginLevel, which adds the HUD and hands over to CharacterManager. StartGame and
 * StartGameMission take another way: they mark the tutorial as done and go straight to the car
 * camera.
 */
#include "game/level/guidance/InGameHUD.h"

#include "engine/core/Calendar.h"
#include "engine/core/Scenes.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/character/CharacterManager.h"
#include "game/level/hud/UIManager.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/DeviceSize.h"
#include "game/state/QelGameConstants.h"
#include "game/state/Setting.h"
#include "game/state/StoredArray.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {
namespace {

constexpr float kPageTurnDelay = 1;
constexpr float kTutorialReturnDelay = 6;
/// A one-element flag array.
constexpr const char* kTutorialCompleted = "tutorialCompleted";

}  // namespace

bool InGameHUD::tutorialCompleted() {
    // Earlier versions kept the flag as the number 1; a player who has done the tutorial keeps it done.
    if (Stored::Read(kTutorialCompleted, false)) return true;
    const std::vector<bool> flag = StoredArray::Get<bool>(kTutorialCompleted);
    // An empty array counts as not completed.
    return !flag.empty() && flag.front();
}

void InGameHUD::SetTutorialCompleted(bool completed) {
    StoredArray::Set<bool>(kTutorialCompleted, {completed});
    Stored::Save();
}

void InGameHUD::OnStart() {
    SetShown(freeDriveTextiphone, DeviceSize::isPhone());
    SetShown(freeDriveTextipad, !DeviceSize::isPhone());
    ShowOnlyCurrentPage();
    if (!isTutorial || allPages.empty()) return;
    if (tutorialCompleted()) {
        // Has to come after ShowOnlyCurrentPage, which would hide this page again.
        SetShown(allPages.back(), true);
    } else {
        After(kTutorialReturnDelay, [this] { ShowTutorial(); });
    }
}

void InGameHUD::ShowTutorial() { SetShown(allPages.at(0), true); }

void InGameHUD::NextPage() {
    // A double tap turns one page, because the second press finds the delay still pending.
    if (!pageTurn.IsPending()) pageTurn = After(kPageTurnDelay, [this] { CallNextPageAfterDelay(); });
}

void InGameHUD::CallNextPageAfterDelay() {
    ++pageCounter;
    ShowOnlyCurrentPage();
    // With three pages the counter runs 0, 1, 2 and the third turn makes it 3: no page matches, so
    // the last one is hidden and the level begins.
    if (pageCounter == std::ssize(allPages)) BeginLevel();
}

void InGameHUD::ShowOnlyCurrentPage() {
    for (int page = 0; page < std::ssize(allPages); ++page) SetShown(allPages[page], page == pageCounter);
}

void InGameHUD::BeginLevel() {
    Scenes::Load("HUD", LoadMode::Additive);
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->addedNewHud = true;
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    Owner().SetActive(false);
    // GameOverManager measures `level_time` from here, so time spent on the pages isn't counted.
    QelGameConstants::levelStartTime = Calendar::Now();
    Time::SetScale(1);
    if (ClaimOneTimeFlag("FTUE_tap_level_info")) {
        QelFirebaseHelper::LogFireBaseEvent("ftue_tap_level_info", "tap", "tap", false);
    }
    if (CharacterManager::instance) CharacterManager::instance->CheckForCharacterAnimation();
}

void InGameHUD::StartGame() {
    SetTutorialCompleted(true);
    QelGameConstants::levelStartTime = Calendar::Now();
    ContinuePressedSelectControlScreen();
}

void InGameHUD::ContinuePressedSelectControlScreen() {
    CarCameras::instance->StartCam();
    Owner().SetActive(false);
}

void InGameHUD::StartGameMission() {
    SetTutorialCompleted(true);
    ContinuePressedSelectControlScreen();
    // Removes the object for good, where StartGame leaves it inactive.
    Owner().Destroy();
}

}  // namespace tarnhill
