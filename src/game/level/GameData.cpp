/*
 * Resets the win and parking flags, leaving the level number and losing reason alone, and keeps
 * the login flag as a setting.
 */
#include "game/level/GameData.h"

#include "game/state/Setting.h"

namespace tarnhill {
namespace {
constexpr Setting<bool> kShouldAttemptLogin{"shouldAttemptLogin", false, Flush::Later};
}

void GameData::ClearLevelData() {
    levelWon = false;
    canPark = false;
}

bool GameData::shouldAttemptLogin() { return kShouldAttemptLogin; }

void GameData::SetShouldAttemptLogin(bool value) { kShouldAttemptLogin = value; }

}  // namespace tarnhill
