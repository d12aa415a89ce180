/*
 * Leads from the level-select screens into a level or a free drive. Both ways check what needs a
 * network first, then add the loading scene, and only then start a routine that waits briefly
 * before loading, so that the loading screen can appear. The chosen free-drive mode outlives this
 * screen in a static, because the routine itself is the same for day, dusk and night.
 */
#include "game/menus/older/LevelSelect.h"

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/level/LevelSupport.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

std::string LevelSelect::EntryScene(GameMode mode, int place) {
    return fmt::format("Level_{}_{}", static_cast<int>(mode) + 1, place);
}

void LevelSelect::OnStart() {
    ShowGraceMessage(*gracePlayMsg);
    if (IsDailyRewardSeriesRunning()) Scenes::Load("DailyReward", LoadMode::Additive);
    ShowBalance();
    ShowRandomCar(*CarOnGarageBtn);
    LeavePause();
}

void LevelSelect::StartLevel(std::string levelNo) {
    // "Level_2_5" gives "5". Without an underscore `npos + 1` wraps to 0 and the whole name is
    // kept; a place that isn't a number then counts as 0 and needs no network.
    const std::string place = levelNo.substr(levelNo.rfind('_') + 1);
    Log::Debug("String replace {}", place);
    if (ParseInt(place).value_or(0) > QelGameConstants::Grace_plays && !Device::IsReachable()) {
        return SetShown(noInternetPopup, true);
    }
    AddLoadingScreen();
    StartRoutine(StartSceneCo(std::move(levelNo)));
}

Routine LevelSelect::StartSceneCo(std::string levelno) {
    Log::Debug("levelno {}", levelno);
    // This function is no coroutine itself, so the time is taken at the call and not after the
    // base's delay.
    if (levelno == "Level_1_1") QelGameConstants::level_1TapTime = Calendar::Now();
    return OlderScreen::StartSceneCo(std::move(levelno));
}

void LevelSelect::OpenFreeDrive(int DriveMode) {
    if (!Device::IsReachable()) return SetShown(noInternetPopup, true);
    FreeDriveRestartNumber = DriveMode;
    if (DriveMode == kFog) FogCongratsTryNow();
    if (DriveMode == kSnow) SnowCongratsTryNow();
    // Fog and snow have gone to their own level lists by now, so only the three times of day
    // continue.
    if (DriveMode < kDay || DriveMode > kNight) return;
    AddLoadingScreen();
    StartRoutine(DriveMode == kDay    ? StartFreeDrive_Day()
                 : DriveMode == kDusk ? StartFreeDrive_Dusk()
                                      : StartFreeDrive_Night());
}

Routine LevelSelect::StartFreeDrive_Day() {
    co_await Seconds(kLoadDelay);
    Scenes::Load("Roadsign_City");
    Scenes::Load("Level_free", LoadMode::Additive);
    Scenes::Load("StarSpawn", LoadMode::Additive);
}

void LevelSelect::LightOnOff() {
    std::string& light = LightText->text;
    if (light == "Day") {
        light = "Dusk";
    } else if (light == "Dusk") {
        light = "Day";
    }
}

}  // namespace tarnhill
