#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/state/GameEnums.h"

/// Small components that the makers put into test scenes.
namespace tarnhill {

class Text;

class CheatButton : public Component {
public:
    int coinstoGive = 100000;

    /// Does nothing outside a level.
    void WIN();
    void GiveCoins();
};

/// Goes straight into a level, a second after it starts.
class LevelTestLoader : public Component {
public:
    int LevelToLoad = 1;
    Template _gameScope;  ///< The framework's root service, for a launch that has none yet.
    GameMode _gameMode = GameMode::Tarnhill;

    void LoadLevel() const { Load(LevelToLoad, _gameMode); }
    /// With no loading screen, and whether the level is unlocked or not.
    static void Load(int number, GameMode mode);

private:
    void OnStart() override;
};

/// Shows on the level-complete screen which car it will offer. It hides its object until the scene shows it again.
class InterimTester : public Component {
public:
    Ref<Text> testinfo;

    void ShowInfo();
    void SimulateInterim();

private:
    void OnCreate() override { Owner().SetActive(false); }
    void OnStart() override;
};

/// The key A clears the cache of car packages. The keys 1 to 3 restart a ten-second poll.
class Invoker : public Component {
public:
    void CheckProgress() {}
    void DownloadComplete();

private:
    void OnFrame() override;

    Timer poll;
};

/// Logs the score of a level's ideal time.
class Caltime : public Component {
public:
    int maxTimeInSeconds = 120;
    int timeRemaining = 0;
    int currentDamage = 3;
    int besttime = 0;

private:
    void OnStart() override;
};

/// A placeholder with no behaviour.
class TestCompression : public Component {};

}  // namespace tarnhill
