#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

/// The level sequencer, kept across scene loads: restarts a level, moves on to the next, and counts the lessons
/// of each difficulty.
class LevelDataManager : public Component {
public:
    static inline Ref<LevelDataManager> instance;

    std::string LevelScene = "Level_{0}";  ///< Filled with a level's number.

    void RestartLevel();
    /// Beyond the grace plays this needs a network, and otherwise shows a dialog. Does nothing after the last level.
    void LoadNextLevel();
    /// Starts the furthest unlocked level of the current chapter.
    void LoadNextLogicalLevel();
    /// For the loading screen: loads the city and adds `levelScene` to it, shortly after.
    void LoadLevelForLoading(std::string levelScene);
    Routine StartSceneCo(int levelnum);

    /// A level number; 0 when nothing is unlocked.
    int GetLastUnlockedLevel(GameMode mode) const;
    /// The same as a place in the chapter.
    int GetLastUnlockedLevelRelative(GameMode mode) const;

    int GetTotalLevelsForDifficulty(TARNHILLDIFFICULTY d) const;
    int GetTotalStarsWonForDifficulty(TARNHILLDIFFICULTY d) const;
    int GetTotalLevelsWonForDifficulty(TARNHILLDIFFICULTY d) const;
    /// Both 0 when no lesson has this difficulty.
    int GetFirstLevelNumberForDifficulty(TARNHILLDIFFICULTY d) const;
    int GetLastLevelNumberForDifficulty(TARNHILLDIFFICULTY d) const;
    /// The place in the chapter of the last unlocked lesson of this difficulty, or that of level 1.
    int GetLastUnlockedLevelRelativeForDifficulty(TARNHILLDIFFICULTY d) const;

private:
    void OnCreate() override;
    Routine LoadCityWith(std::string levelScene);
};

}  // namespace tarnhill
