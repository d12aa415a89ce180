#pragma once

#include "game/state/GameEnums.h"

namespace tarnhill {

/// The tuning of one level, as `LoadDynamicData` last stored it.
struct LevelTableRow {
    int star1 = 0, star2 = 0, star3 = 0;  ///< Coins for a win with that many stars.
    int rules = 0;                        ///< The counted rules on its route.
    float giftMultiplier = 1;
    float earningsMultiplier = 1;
};

namespace LevelTable {

/// `level` counts from 1 within the mode. A level that the table doesn't cover gets the defaults above.
LevelTableRow Row(GameMode mode, int level);
/// Keys for winning every lesson of a difficulty, and for the last Extreme level.
int KeysReward(TARNHILLDIFFICULTY difficulty);
int ExtremeKeysReward();

}  // namespace LevelTable
}  // namespace tarnhill
