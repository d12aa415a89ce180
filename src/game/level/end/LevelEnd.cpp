/*
 * Sets up the older result screen from the win flag and leads back to the garage. The value left
 * in `fromScreen` depends on the mode and on the active scene's build position, so it has to be
 * worked out before the next scene is loaded.
 */
#include "game/level/end/LevelEnd.h"

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameData.h"
#include "game/level/LevelSupport.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

namespace {

using Modes = GameConstants::Modes;

/// The build positions of the older city levels.
constexpr int kFirstCityScene = 41;
constexpr int kLastCityScene = 60;

int ActiveBuildIndex() { return Scenes::BuildIndex(Scenes::Active().Name()); }

std::string ThemePlayed() {
    // The scene position beats the mode: at 41 or above the result is "city", even when the mode
    // is Parking_garage.
    if (ActiveBuildIndex() >= kFirstCityScene) return "city";
    const Modes mode = GameConstants::constants->currentMode;
    if (mode == Modes::Parking_garage) return "basement";
    return mode == Modes::Licence_test ? "parking" : "";
}

}  // namespace

void LevelEnd::OnStart() {
    // Read ahead of ClearLevelData, so that nothing that call resets can change the screen chosen.
    const bool won = GameData::levelWon;
    SetShown(won ? winScreen : loseScreen, true);
    SetShown(rateus, won);
    GameData::ClearLevelData();
    if (ActiveBuildIndex() >= kFirstCityScene && ActiveBuildIndex() <= kLastCityScene) SetShown(garage, false);
    const Modes mode = GameConstants::constants->currentMode;
    if (mode == Modes::City_test || mode == Modes::Snow || mode == Modes::Rain) {
        for (SceneObject* text : hideText) SetShown(text, false);
    }
    SetShown(share, false);
    if (rateus) {
        RectTransform& place = RectTransform::Of(*rateus);
        place.anchoredPosition = {-330, 143.3f};
        place.sizeDelta = {278.41f, 110};
    }
}

void LevelEnd::OnFrame() {
    // Repeated per frame, so that the object stays hidden even if something else shows it.
    SetShown(share, false);
    if (Input::BackPressed()) GotoChapterSelect();
}

void LevelEnd::GotoChapterSelect() {
    GameConstants::fromScreen = ThemePlayed();
    if (*QelGameConstants::gameMode == GameMode::Open_World) {
        GameConstants::fromScreen = "free";
        GameConstants::constants->currentMode = Modes::Free;
    }
    Scenes::Load(0);
    // Additive and second, because the load before it replaces the open scenes.
    Scenes::Load("Garage", LoadMode::Additive);
}

void LevelEnd::Home() {
    GameConstants::ShowNewChapterBlip = false;
    GotoChapterSelect();
}

}  // namespace tarnhill
