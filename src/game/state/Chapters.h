#pragma once

#include <string>

#include "framework/core/MinMax.h"
#include "framework/core/items/Level.h"
#include "framework/core/items/World.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

/// The world of one game mode.
class OxaChapter : public Vantrel::World {
public:
    bool UnlockWithXP = true;
    int XPValueToUnlock = 0;  ///< The XP level at which the chapter opens.

    GameMode Mode() const { return static_cast<GameMode>(Number() - 1); }
    /// Unlocks it for good: in the world's own saved state and in the mode's flag.
    void Open();
};

/// A level of the lesson chapter.
class TarnhillLevel : public Vantrel::Level {
public:
    TARNHILLDIFFICULTY Difficulty = TARNHILLDIFFICULTY::NOVICE;
    std::string VehicleName;  ///< The catalogue car that the lesson lends, if any.

    /// The selected level; null when that isn't a lesson.
    static TarnhillLevel* Selected();
};

/// The first and last level number of a mode's chapter.
Vantrel::MinMax LevelNumbersOf(GameMode mode);
/// The number of the selected level; 0 when there is none.
int SelectedLevelNumber();
/// Makes the mode's world the selected one, and its levels the current ones.
void SelectWorldOf(GameMode mode);

}  // namespace tarnhill
