/*
 * Holds the steps that the older screens share: balance, popups, pause and delayed loading. Most
 * work on stored state, so a screen can call them without keeping a copy.
 */
#include "game/menus/older/OlderScreen.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/widgets/GarageWidgets.h"
#include "game/level/LevelSupport.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {

void OlderScreen::ShowBalance() { coinBalance->text = std::to_string(ScoreManager::GetCoinBalance()); }

void OlderScreen::UnlockFeature(const char* key, SceneObject* locked, SceneObject* unlockable,
                                SceneObject* congratulations) {
    Setting<bool>{key, false} = true;
    Hide(unlockable);
    Hide(locked);
    SetShown(congratulations, true);
    ShowBalance();
}

// The name is taken by value because the routine outlives the call that started it.
Routine OlderScreen::LoadShortly(std::string scene, LoadMode mode) {
    co_await Seconds(kLoadDelay);
    Scenes::Load(scene, mode);
}

void OlderScreen::Hide(SceneObject* popup) { SetShown(popup, false); }

// Days 0 to 29 count as running, and so does a player with nothing stored.
bool OlderScreen::IsDailyRewardSeriesRunning() {
    constexpr int kDays = 30;
    return Stored::Read("currentDay", 0) < kDays;
}

void OlderScreen::LeavePause() {
    Scenes::Unload("Pause");
    // Time may still be scaled down from the pause.
    Time::SetScale(1);
}

void OlderScreen::ShowGraceMessage(Text& label) { label.text = ToUpper(*QelGameConstants::Grace_plays_message); }

void OlderScreen::ShowRandomCar(Image& picture) {
    constexpr int kCarPictures = 9;
    picture.sprite = RandomCarPicture(kCarPictures);
}

}  // namespace tarnhill
