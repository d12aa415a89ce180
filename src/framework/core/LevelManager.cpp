/*
 * Runs one level from start to end and tells the rest of the game through GameManager's message
 * queue. StartLevel opens the run, OnFrame adds up the time and tests the loss and win conditions,
 * and GameOver closes it through EndLevel. Pausing stops both the clock and the tests, because
 * OnFrame returns early unless the level is running.
 */
#include "framework/core/LevelManager.h"

#include "engine/core/Math.h"
#include "framework/core/GameManager.h"
#include "framework/core/messages/ItemMessages.h"
#include "framework/ui/dialogs/GameOver.h"
#include "framework/ui/dialogs/PauseWindow.h"

namespace tarnhill::Vantrel {

Level* LevelManager::Level() const { return GameManager::SelectedLevel(); }

void LevelManager::Reset() {
    levelStarted = false;
    levelFinished = false;
    if (Vantrel::Level* level = Level()) {
        level->SetCoins(0);
        level->SetScore(0);
        startStarsWon = level->StarsWon();
    }
}

void LevelManager::OnStart() {
    if (AutoStart) StartLevel();
}

void LevelManager::StartLevel() {
    startTime = Calendar::Now();
    // Taken afresh as the baseline for IsWon, since stars may have been won since Reset.
    if (Level()) startStarsWon = Level()->StarsWon();
    secondsRunning = 0;
    levelStarted = true;
    GameManager::SafeQueueMessage(LevelStartedMessage(Level()));
}

void LevelManager::EndLevel(bool won) {
    levelFinished = true;
    if (GameManager* game = GameManager::Instance()) {
        game->TimesLevelsPlayed = AddSaturated(game->TimesLevelsPlayed, 1);
        game->TimesPlayedForRatingPrompt = AddSaturated(game->TimesPlayedForRatingPrompt, 1);
    }
    GameManager::SafeQueueMessage(LevelEndedMessage(Level(), won));
}

void LevelManager::GameOver(bool isWon, float showDialogDelay) {
    if (!IsLevelRunning()) return;
    EndLevel(isWon);
    // The dialog is looked up when the delay is over, not now, because it may have come or gone in
    // the meantime.
    After(showDialogDelay, [isWon] {
        if (Vantrel::GameOver::IsActive()) Vantrel::GameOver::Instance()->Show(isWon);
    });
}

void LevelManager::PauseLevel(bool showPauseDialog, float timeScale) {
    // A second pause must not save the time scale again: it would store the paused 0, and
    // ResumeLevel would leave the game frozen.
    if (levelPaused) return;
    levelPaused = true;
    savedTimeScale = Time::Scale();
    Time::SetScale(timeScale);
    GameManager::SafeQueueMessage(LevelPausedMessage(Level()));
    if (showPauseDialog && PauseWindow::IsActive()) PauseWindow::Instance()->Show();
}

void LevelManager::ResumeLevel() {
    if (!levelPaused) return;
    levelPaused = false;
    Time::SetScale(savedTimeScale);
    GameManager::SafeQueueMessage(LevelResumedMessage(Level()));
}

void LevelManager::OnFrame() {
    if (!IsLevelRunning()) return;
    secondsRunning += Time::Delta();
    // Loss is tested first, so a frame that meets both a losing and a winning condition counts as
    // lost.
    if (IsLost()) {
        GameOver(false, ShowGameOverDialogDelay);
    } else if (IsWon()) {
        GameOver(true, ShowGameOverDialogDelay);
    }
}

bool LevelManager::IsLost() const {
    const Player* player = GameManager::SelectedPlayer();
    if (player && GameOverWhenLivesIsZero && player->Lives() == 0) return true;
    if (player && GameOverWhenHealthIsZero && (player->Health() < 0 || Approximately(player->Health(), 0))) return true;
    return Level() && GameOverWhenTargetTimeReached && secondsRunning >= Level()->TimeTarget;
}

bool LevelManager::IsWon() const {
    const Vantrel::Level* level = Level();
    if (!level) return false;
    // The mask must have changed since the start, so replaying a level with its three stars
    // already won (7 and still 7) does not end it at once, while going from 3 to 7 does.
    const bool gotLastStar = level->StarsWonCount() == level->StarTotalCount && level->StarsWon() != startStarsWon;
    return (GameWonWhenAllStarsGot && gotLastStar) ||
           (GameWonWhenTargetScoreReached && level->Score() >= level->ScoreTarget) ||
           (GameWonWhenTargetCoinsReached && level->Coins() >= level->CoinTarget);
}

}  // namespace tarnhill::Vantrel
