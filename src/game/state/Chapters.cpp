/*
 * Connects game modes to the framework's worlds and levels. Modes count from 0 and worlds from 1,
 * so conversions shift by one.
 */
#include "game/state/Chapters.h"

#include "framework/core/GameManager.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

using Vantrel::GameManager;

void OxaChapter::Open() {
    SetIsUnlocked(true);
    UpdatePlayerPrefs();
    QelGameConstants::ChapterUnlocked(Mode()) = true;
}

TarnhillLevel* TarnhillLevel::Selected() { return dynamic_cast<TarnhillLevel*>(GameManager::SelectedLevel()); }

Vantrel::MinMax LevelNumbersOf(GameMode mode) {
    return GameManager::Instance()->WorldLevelNumbers.at(static_cast<int>(mode));
}

int SelectedLevelNumber() {
    const Vantrel::Level* level = GameManager::SelectedLevel();
    return level ? level->Number() : 0;
}

void SelectWorldOf(GameMode mode) {
    GameManager& game = *GameManager::Instance();
    // `Extreme` is mode 1 and so selects world 2. This must come first, because the next line
    // takes its levels from the selected world.
    game.Worlds().SetSelected(static_cast<int>(mode) + 1);
    game.SetLevels(game.Worlds().Selected()->Levels());
}

}  // namespace tarnhill
