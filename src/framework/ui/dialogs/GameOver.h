#pragma once

#include <optional>
#include <string>

#include "engine/core/Calendar.h"
#include "framework/core/Singleton.h"
#include "framework/core/items/Level.h"

namespace tarnhill::Vantrel {

/// The framework's level-end dialog, on the same object as its `DialogInstance`. It drives the descendants that
/// exist among "Won", "Lost", "AchievementText", "Stars" ("Star1" to "Star3", "StarWon"), "Time" ("TimeResult"),
/// "Coins" ("CoinsResult"), "Score" ("ScoreResult") and "TargetCoins".
class GameOver : public Singleton<GameOver> {
public:
    /// When the level's score or coins are added to the player's.
    enum class CopyType { None, Always, OnWin };
    enum class ResetTimeScaleType { None, Close, WhenDestroyed };

    std::string LocalisationBase = "GameOver";
    int TimesPlayedBeforeRatingPrompt = -1;
    bool ShowStars = true;
    bool ShowTime = true;
    bool ShowCoins = true;
    bool ShowScore = true;
    std::string ContinueScene = "Menu";
    CopyType UpdatePlayerScore = CopyType::None;
    CopyType UpdatePlayerCoins = CopyType::None;
    /// Sets `TimeScale` while the dialog is shown.
    bool PauseWhenShown = false;
    float TimeScale = 1;
    ResetTimeScaleType ResetTimeScale = ResetTimeScaleType::Close;

    /// Completes the selected level when it is won, and saves it and the player.
    virtual void Show(bool isWon);
    /// The mask of the stars won since the level started.
    virtual int GetNewStarsWon() const;
    void UpdateNeededCoins();
    void Continue();
    void Retry();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void GameDestroy() override;

private:
    void PayPlayer(const Level& level, bool isWon) const;
    void ShowOutcome(bool isWon);
    void ShowStarsWon(Level& level);
    void ShowResults(const Level& level, TimeSpan timeTaken);
    void Write(std::string_view elementName, const std::string& text);
    std::string Localised(const std::string& keySuffix, const FormatArgs& args = {}) const;
    void RestoreTimeScale();

    std::optional<float> savedTimeScale;
};

}  // namespace tarnhill::Vantrel
