/*
 * Assembles a level's tuning from stored arrays, one for each column. The keys are the mode's name
 * plus a suffix and must match those that StoreColumn writes in LoadDynamicData.cpp.
 */
#include "game/services/tables/LevelTable.h"

#include "game/state/Setting.h"
#include "game/state/StoredArray.h"

namespace tarnhill::LevelTable {
namespace {

template <class Number>
void ReadCell(const std::string& key, int level, Number& cell) {
    const std::vector<Number> column = StoredArray::Get<Number>(key);
    // Level 3 reads column[2]. With 20 entries, level 0 or 21 leaves the cell at the row's
    // default.
    if (level >= 1 && level <= std::ssize(column)) cell = column[level - 1];
}

}  // namespace

LevelTableRow Row(GameMode mode, int level) {
    const std::string prefix = NameOf(mode);
    LevelTableRow row;
    ReadCell(prefix + "_star_1", level, row.star1);
    ReadCell(prefix + "_star_2", level, row.star2);
    ReadCell(prefix + "_star_3", level, row.star3);
    ReadCell(prefix + "_rules", level, row.rules);
    ReadCell(prefix + "_gift_multiplier", level, row.giftMultiplier);
    ReadCell(prefix + "_multiplier", level, row.earningsMultiplier);
    return row;
}

int KeysReward(TARNHILLDIFFICULTY difficulty) { return Stored::Read(NameOf(difficulty) + "_KeysReward", 0); }

int ExtremeKeysReward() { return Stored::Read("Extreme_KeysReward", 0); }

}  // namespace tarnhill::LevelTable
