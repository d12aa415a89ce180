#pragma once

#include "engine/core/Calendar.h"
#include "framework/core/Singleton.h"
#include "framework/core/items/Level.h"

namespace tarnhill::Vantrel {

/// The run state of one level: started, paused or over, and the conditions that end it. It unlocks nothing itself.
class LevelManager : public Singleton<LevelManager> {
public:
    bool AutoStart = false;
    float ShowGameOverDialogDelay = 0;  ///< Seconds of game time, when one of the conditions below ends the level.
    bool GameOverWhenLivesIsZero = false;
    bool GameOverWhenHealthIsZero = false;
    bool GameOverWhenTargetTimeReached = false;
    bool GameWonWhenAllStarsGot = false;
    bool GameWonWhenTargetScoreReached = false;
    bool GameWonWhenTargetCoinsReached = false;

    /// The selected level, or null.
    Vantrel::Level* Level() const;
    bool IsLevelStarted() const { return levelStarted; }
    bool IsLevelFinished() const { return levelFinished; }
    bool IsLevelPaused() const { return levelPaused; }
    bool IsLevelRunning() const { return levelStarted && !levelFinished && !levelPaused; }
    /// Local time.
    DateTime StartTime() const { return startTime; }
    /// The level's stars-won mask when it started.
    int StartStarsWon() const { return startStarsWon; }
    /// Game time.
    float SecondsRunning() const { return secondsRunning; }

    /// For components that may be in a scene with no `LevelManager`: false, or null, there.
    static bool IsAnyLevelRunning() { return IsActive() && Instance()->IsLevelRunning(); }
    static Vantrel::Level* CurrentLevel() { return IsActive() ? Instance()->Level() : nullptr; }

    /// Back to not started, with the level's coins and score at 0.
    void Reset();
    void StartLevel();
    void LevelStarted() { StartLevel(); }
    void LevelFinished() { StartLevel(); }
    void EndLevel(bool won);
    /// Ends a running level, and opens the scene's `GameOver` dialog, if it has one, after the delay in game time.
    void GameOver(bool isWon, float showDialogDelay = 0);
    /// Opens the scene's `PauseWindow`, if it has one.
    void PauseLevel(bool showPauseDialog = true, float timeScale = 0);
    void ResumeLevel();

private:
    void GameSetup() override { Reset(); }
    void OnStart() override;
    void OnFrame() override;
    bool IsLost() const;
    bool IsWon() const;

    bool levelStarted = false;
    bool levelFinished = false;
    bool levelPaused = false;
    DateTime startTime;
    int startStarsWon = 0;
    float secondsRunning = 0;
    float savedTimeScale = 1;
};

}  // namespace tarnhill::Vantrel
