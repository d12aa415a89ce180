/*
 * Connects the framework's pause menu, back button and custom events to the game's analytics,
 * adverts and navigation. `InstallFrameworkHooks` fills the shared hook table, and the framework
 * then calls into the functions here.
 */
#include "game/menus/navigation/FrameworkHooks.h"

#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "framework/core/GameHooks.h"
#include "game/menus/navigation/BackButton.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {

namespace {

std::string ChapterPlayed() {
    const GameMode mode = QelGameConstants::gameModePlayed;
    if (mode == GameMode::Tarnhill) return ToLower(NameOf(QelGameConstants::difficultyPlayed.Get()));
    // Every mode other than these two is reported as "day".
    return mode == GameMode::Extreme ? "extreme" : "day";
}

void ExitLevel() {
    QelAdHelper::ToggleBanner(false);
    // Logged before the menu is loaded, while the values still describe the level being left.
    QelFirebaseHelper::LogParameters(
        "end_level",
        {{"chapter_name", ToLower(NameOf(QelGameConstants::gameModePlayed.Get()))},
         {"chapter_played", ChapterPlayed()},
         {"current_level_played", std::to_string(QelGameConstants::LastPlayedLevelNo.Get())},
         {"closing_coin_balance", std::to_string(ScoreManager::GetCoinBalance())},
         {"end_reason", "abandoned_pause_level_select"}},
        false);
    QelFirebaseHelper::LogParameters("screen_button_tap",
                                     {{"source", "pause_screen"}, {"button_name", "level_select"}});

    // Reads the selected mode, while the report above uses the mode played.
    const bool isFreeDrive = QelGameConstants::gameMode.Get() == GameMode::Open_World;
    QelGameConstants::MainMenuState = isFreeDrive ? MENUSTATE::FreeDrive_Menu : MENUSTATE::Tarnhill_Menu;
    Scenes::Load("Menu");
    // The advert helper may be absent, in which case leaving the level goes on without the check.
    if (QelAdHelper::instance) QelAdHelper::instance->CheckForInterstitial();
}

void LogCustomEvent(const std::string& name, const Json& values) {
    std::vector<AnalyticsParameter> parameters;
    // Each value is passed on as text, whatever the event holds under that key.
    for (const std::string& key : values.Keys()) parameters.push_back({key, values[key].AsString()});
    QelFirebaseHelper::LogFireBaseDirectly(name, std::move(parameters));
}

}  // namespace

// Each hook is assigned, so calling this again replaces the handlers and does not add a second
// set.
void InstallFrameworkHooks() {
    Vantrel::GameHooks& hooks = Vantrel::gameHooks;
    hooks.pauseResume = [] {
        QelFirebaseHelper::LogFireBaseEvent("screen_button_tap", "resume", "pause_screen", false);
    };
    hooks.pauseRestart = [] {
        QelFirebaseHelper::LogFireBaseEvent("screen_button_tap", "replay", "pause_screen", false);
    };
    hooks.pauseExitLevel = ExitLevel;
    // The event is raised at the time of the press, so it reaches whichever screen holds it then,
    // not the one present at installation.
    hooks.backButtonPressed = [] { QelBackButtonHelper::BackButtonPressed->Raise(); };
    hooks.customEvent = LogCustomEvent;
}

}  // namespace tarnhill
