/*
 * Maps a level number to a mode through the chapters' number ranges, and applies a choice to the
 * mode, the world and the level.
 */
#include "game/level/sequence/LevelChoice.h"

#include "framework/core/GameManager.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

GameMode ModeOfLevel(int number) {
    for (GameMode mode : {GameMode::Extreme, GameMode::Open_World}) {
        const Vantrel::MinMax numbers = LevelNumbersOf(mode);
        // Both bounds belong to the chapter. If the ranges overlapped, Extreme would win, being
        // tested first.
        if (number >= numbers.Min && number <= numbers.Max) return mode;
    }
    return GameMode::Tarnhill;
}

void SelectLevel(int number, GameMode mode) {
    QelGameConstants::gameMode = mode;
    SelectWorldOf(mode);
    Vantrel::GameManager::Instance()->Levels().SetSelected(number);
}

}  // namespace tarnhill
