/*
 * Pins down how the player, worlds, levels and counters store, announce and unlock their state.
 * Tests of storage change items, save them and call `Restart`, so that what they read afterwards
 * has come from `Prefs`. Other tests need no relaunch: they use a counter or a level manager of
 * their own, or run frames until queued messages and end conditions have been handled. Levels
 * belong to a world, so completing one can reach beyond its own manager, to the next world or to
 * the whole game.
 */
#include <climits>

#include "framework/FrameworkTest.h"
#include "framework/core/GameHelper.h"
#include "framework/core/messages/ItemMessages.h"

namespace tarnhill::Vantrel {

namespace {

using GameItems = FrameworkTest;

TEST_F(GameItems, StateIsStoredUnderItsKeysAndSurvivesARelaunch) {
    Game().Levels().SetSelected(3);
    ThePlayer().SetCoins(25);
    ThePlayer().SetCustomName("Ada");
    TheLevel().SetScore(7);
    TheLevel().SetProgress(0.5f);
    // The bits stand for stars 1, 3 and 4. The value is stored whole, as 13, but the count below
    // is 2 because a level here has three stars and the fourth bit is ignored.
    TheLevel().SetStarsWon(0b1101);
    TheLevel().SetIsUnlocked(true);
    // The player and the level are saved separately, so both calls are needed before the restart.
    ThePlayer().UpdatePlayerPrefs();
    TheLevel().UpdatePlayerPrefs();
    Restart();

    const std::map<std::string, int> stored{
        {"P0.TotalCoins", 25}, {"P0.CIH.Coins", 25},       {"P0.Lives", 3},   {"P0.L3.HS", 7}, {"P0.L3.SW", 13},
        {"P0.L3.IsU", 1},      {"P0.W1.SelectedLevel", 3}, {"P0.L1.IsUAS", 1}};
    // The default of -1 tells a missing key from a stored 0.
    for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
    EXPECT_EQ(Prefs::GetFloat("P0.L3.ProgressBest"), 0.5f);
    for (const char* key : {"P0.L3.TotalScore", "P0.L3.IsUAS", "P0.MaximumLevel"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;

    EXPECT_EQ(ThePlayer().Coins(), 25);
    EXPECT_EQ(ThePlayer().CustomName(), "Ada");
    EXPECT_EQ(TheLevel().Name(), "Level 3");
    // The current score starts again at 0, while the best one is kept as the high score.
    EXPECT_EQ(TheLevel().Score(), 0);
    EXPECT_EQ(TheLevel().HighScore(), 7);
    EXPECT_EQ(TheLevel().StarsWonCount(), 2);
    EXPECT_EQ(Game().Worlds().Selected()->LevelStarCountTotal(), 2);

    TheLevel().SetIsUnlocked(false);
    TheLevel().UpdatePlayerPrefs();
    // Locking the level again removes its key instead of storing a 0.
    EXPECT_FALSE(Prefs::HasKey("P0.L3.IsU"));
}

TEST_F(GameItems, SavingThePlayerKeepsTheSelectedWorld) {
    Game().Worlds().SetSelected(2);
    ThePlayer().UpdatePlayerPrefs();
    Restart();
    EXPECT_EQ(Game().Worlds().Selected()->Number(), 2);
    // World 2 holds the levels 4 and 5, so the first of them is selected once that world has been
    // restored.
    EXPECT_EQ(TheLevel().Number(), 4);
}

TEST_F(GameItems, CountersClampWithoutOverflowing) {
    Counter counter({.Name = "Any", .IntMinimum = -5}, "");
    counter.Set(10);
    // 10 + INT_MAX doesn't fit into an int, so the sum has to be limited without being computed in
    // that type.
    counter.Increase(INT_MAX);
    EXPECT_EQ(counter.IntAmount(), INT_MAX);
    // Taking away a negative amount adds it, and INT_MIN can't even be negated as an int. The
    // counter must stay at its maximum.
    counter.Decrease(INT_MIN);
    EXPECT_EQ(counter.IntAmount(), INT_MAX);
    EXPECT_EQ(counter.GetAsPercent(), 100);
    counter.Set(-3);
    // -3 - INT_MAX lies below INT_MIN, and the result must be the minimum of -5 rather than a
    // wrapped positive number.
    counter.Decrease(INT_MAX);
    EXPECT_EQ(counter.IntAmount(), -5);
    // The best amount keeps the highest value reached and doesn't follow the counter down.
    EXPECT_EQ(counter.IntAmountBest(), INT_MAX);
}

TEST_F(GameItems, ChangesAreAnnouncedOnceAndInOrder) {
    Listen<PlayerCoinsChangedMessage, CounterIntAmountChangedMessage, CounterIntAmountBestChangedMessage,
           StarsWonMessage, LevelChangedMessage, GameWonMessage>();
    // The second pass sets the same values again and must add no message.
    for (int i = 0; i < 2; ++i) {
        ThePlayer().SetCoins(5);
        Game().Levels().SetSelected(2);
        TheLevel().StarWon(2, true);
        ThePlayer().SetIsGameWon(true);
    }
    // Messages wait in a queue and are delivered during the next frame, not inside the setters.
    EXPECT_TRUE(heard.empty());
    Step();
    const std::string counter = ": GameItem Type Player, GameItem Number 0, Counter Coins, New Amount 5, Old Amount 0";
    // The order is that of the changes and not of the subscriptions: the level change comes before
    // the star although it was subscribed after it. The 2 for the stars is no count, since only
    // one star was won.
    EXPECT_EQ(heard,
              (Lines{"PlayerCoinsChangedMessage: New Coins 5, Old Coins 0", "CounterIntAmountChangedMessage" + counter,
                     "CounterIntAmountBestChangedMessage" + counter,
                     "LevelChangedMessage: New Level Level 2, Old Level Level 1",
                     "StarsWonMessage: Level 2, New Stars Won 2, Old Stars Won 0", "GameWonMessage: GameWonMessage"}));
}

TEST_F(GameItems, DefinitionsGiveItemsTheirValuesAndOnlySomeVariablesPersist) {
    configureGame = [](GameManager& game) {
        game.LevelSetupMode = Mode::FromResources;
        RegisterGameItem<Level>(1, [] {
            auto level = std::make_unique<Level>();
            level->LocalisableName = LocalisableText::CreateLocalised("Hello");
            level->StartUnlocked = true;
            // Both variables are set to 7 and saved below. After the restart only the one with
            // `PersistChanges` still has 7, and the other is back at its default of 5.
            level->Variables.IntVariables = {{.Tag = "Kept", .DefaultValue = 5, .PersistChanges = true},
                                             {.Tag = "Fresh", .DefaultValue = 5}};
            return level;
        });
        Resources::Register<std::string>("Default/Level\\Level_GameData_1",
                                         [] { return std::make_shared<std::string>(R"({"laps": 2})"); });
    };
    // The new configuration takes effect only with a restart. The second one further down reads
    // back what was saved.
    Restart();
    for (IntVariable& variable : TheLevel().Variables.IntVariables) variable.Value = 7;
    TheLevel().UpdatePlayerPrefs();
    Restart();

    EXPECT_EQ(TheLevel().Name(), "hello wORLD");
    EXPECT_EQ(TheLevel().Variables.GetInt("Kept")->Value, 7);
    EXPECT_EQ(TheLevel().Variables.GetInt("Fresh")->Value, 5);
    EXPECT_EQ(TheLevel().LoadJsonGameData().value()["laps"].AsInt(), 2);
    // No definition is registered for level 2, so it gets the defaults. Its description is the
    // bare key, because the text table has no such entry.
    const Level& undefined = *Game().Levels().GetItem(2);
    EXPECT_FALSE(undefined.IsUnlocked());
    EXPECT_EQ(undefined.ValueToUnlock, 10);
    EXPECT_EQ(undefined.Description(), "L2.Desc");
}

TEST_F(GameItems, AMasterFillsEveryNumberThatHasNoOverride) {
    // Gives a factory and not a level, so the master can produce a separate item for each number.
    const auto worth = [](int value) {
        return [value] {
            auto level = std::make_unique<Level>();
            level->ValueToUnlock = value;
            return level;
        };
    };
    LevelGameItemManager levels;
    // Levels 1 and 2 come from the master at 300, and level 3 from its override at 100.
    levels.LoadMasterWithOverrides(1, 3, worth(300), {{3, worth(100)}});
    EXPECT_TRUE(levels.GetItem(1)->IsUnlocked());
    // Level 1 is unlocked from the start and doesn't count. Of 300 and 100 the smaller is left,
    // and 40 coins fall 60 short of it.
    EXPECT_EQ(levels.MinimumCoinsNeededToUnlock(), 100);
    EXPECT_EQ(levels.ExtraCoinsNeededToUnlock(40), 60);

    using enum IBaseGameItemManager::UnlockModeType;
    // The next locked level is number 2 at 300, too dear for 100 coins. The random mode can only
    // pick level 3, the one that 100 coins pay for, so the result is certain.
    EXPECT_FALSE(levels.CanTryCoinUnlocking(NextLocked, 100));
    EXPECT_EQ(levels.GetItemToTryCoinUnlocking(RandomLocked, 100), levels.GetItem(3));
    // There is no wrapping at either end: nothing follows level 3, and nothing precedes the
    // selected level 1.
    EXPECT_EQ(levels.GetNextItem(3), nullptr);
    EXPECT_EQ(levels.GetPreviousItem(), nullptr);
}

TEST_F(GameItems, CompletingUnlocksTheNextLevelThenTheNextWorldThenWinsTheGame) {
    GameHelper::ProcessCurrentLevelComplete();
    Restart();
    EXPECT_TRUE(Game().Levels().GetItem(2)->IsUnlocked());
    EXPECT_FALSE(Game().Levels().GetItem(3)->IsUnlocked());
    EXPECT_FALSE(GameHelper::IsNextWorldUnlocked());

    // Level 3 is the last of world 1, so completing it unlocks the next world and not another
    // level.
    Game().Levels().SetSelected(3);
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(GameHelper::IsNextWorldUnlocked());
    EXPECT_FALSE(ThePlayer().IsGameWon());

    Game().Worlds().SelectNext();
    // Level 5 belongs to world 2, so the levels of that world have to be in place before it can be
    // selected.
    Game().SetLevels(Game().Worlds().Selected()->Levels());
    Game().Levels().SetSelected(5);
    GameHelper::ProcessCurrentLevelComplete();
    Restart();
    // Checked after a restart, so the win must have been stored by the completion itself.
    EXPECT_TRUE(ThePlayer().IsGameWon());
}

TEST_F(GameItems, APausedLevelKeepsItsTimeScaleAndCannotEnd) {
    LevelManager& level = StartLevel();
    Time::SetScale(0.5f);
    level.PauseLevel();
    // The second pause finds a time scale of 0 and must not remember it, or resuming would leave
    // the game frozen instead of returning to 0.5.
    level.PauseLevel(false, 0.1f);
    level.GameOver(true);
    EXPECT_EQ(Time::Scale(), 0);
    level.ResumeLevel();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(level.IsLevelRunning());

    level.GameOver(true);
    // The level has already ended, so this call is ignored and the level counts as played once.
    level.GameOver(false);
    EXPECT_EQ(Game().TimesLevelsPlayed, 1);
}

TEST_F(GameItems, ALevelThatIsBothLostAndWonIsLost) {
    TheLevel().ScoreTarget = 5;
    StartLevel(
        [](LevelManager& level) { level.GameOverWhenHealthIsZero = level.GameWonWhenTargetScoreReached = true; });
    // Stays empty until a message arrives, which tells "not ended yet" from "lost".
    std::optional<bool> won;
    GameManager::SafeAddListener<LevelEndedMessage>(nullptr,
                                                    [&](const auto& ended) { return (won = ended.Won).has_value(); });
    Step(5);
    EXPECT_FALSE(won.has_value());
    // Both end conditions become true before the next frame, so the level sees them together and
    // the loss has to take precedence.
    TheLevel().SetScore(5);
    ThePlayer().SetHealth(0);
    Step(2);
    EXPECT_EQ(won, false);
}

}  // namespace

}  // namespace tarnhill::Vantrel
