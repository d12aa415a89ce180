#pragma once

#include "framework/core/items/GameItemManager.h"

namespace tarnhill::Vantrel {

/// A level, with the stars won in it. Level numbers run on from world to world.
class Level : public GameItem {
public:
    static constexpr const char* kTypeName = "Level";

    int StarTotalCount = 3;
    /// The amount, of whatever the level awards stars for, at which each star is won.
    float Star1Target = 10;
    float Star2Target = 15;
    float Star3Target = 20;
    float Star4Target = 25;
    float TimeTarget = 0;  ///< Seconds.
    int ScoreTarget = 0;
    int CoinTarget = 0;
    float TimeBest = 0;  ///< Seconds; stored by `UpdatePlayerPrefs`.

    std::string IdentifierBase() const override { return kTypeName; }
    std::string IdentifierBasePrefs() const override { return "L"; }

    /// A bit mask: star 1 is bit 0.
    int StarsWon() const { return starsWon; }
    void SetStarsWon(int mask);
    /// Stars are numbered from 1.
    bool IsStarWon(int starNumber) const;
    void StarWon(int starNumber, bool isWon);
    /// Among the first `StarTotalCount`.
    int StarsWonCount() const;

    /// From 0 to 1.
    float Progress() const { return progressCounter->FloatAmount(); }
    void SetProgress(float progress) { progressCounter->Set(progress); }
    float ProgressBest() const { return progressCounter->FloatAmountBest(); }

    void UpdatePlayerPrefs() override;

protected:
    void CustomInitialisation() override;
    const GameConfiguration::CounterList& GetCounterConfiguration() const override;
    void SendScoreChangedMessage(int newScore, int oldScore) override;
    void SendHighScoreChangedMessage(int newHighScore, int oldHighScore) override;
    void SendCoinsChangedMessage(int newCoins, int oldCoins) override;

private:
    int starsWon = 0;
    Counter* progressCounter = nullptr;
};

class LevelGameItemManager : public GameItemManager<Level> {
public:
    using GameItemManager::GameItemManager;

private:
    void OnSelectedChanged(Level* newSelection, Level* oldSelection) override;
};

using NumberedLevelReference = NumberedGameItemReference<Level>;

}  // namespace tarnhill::Vantrel
