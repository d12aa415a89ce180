/*
 * Moves between the older scenes: a finished game loads "GameOver", and a retry calls
 * CheckForInterstitial before it reloads "GamePlay".
 */
#include "game/level/sequence/GamePlay.h"

#include "engine/core/Scenes.h"
#include "game/level/LevelSupport.h"

namespace tarnhill {

void GamePlay::GameOverWin() { Scenes::Load("GameOver"); }

void GamePlay::OpenLevelSelect() { CheckForInterstitial(); }

void GamePlay::Retry() {
    CheckForInterstitial();
    Scenes::Load("GamePlay");
}

}  // namespace tarnhill
