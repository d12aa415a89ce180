// The half of `GameManager` that builds and hands out the game items.
#include "engine/core/Log.h"
#include "framework/core/GameManager.h"

namespace tarnhill::Vantrel {

namespace {

using Mode = GameManager::GameItemSetupMode;

/// Loads in the two modes that every kind has.
template <class T>
void LoadItems(GameItemManager<T>& manager, Mode mode, MinMax numbers, GameItem::UnlockModeType unlockMode, int price) {
    // The remaining modes fall through both tests and load nothing. In Automatic mode, Custom
    // unlocking turns both unlock flags off.
    if (mode == Mode::FromResources) manager.Load(numbers.Min, numbers.Max);
    if (mode == Mode::Automatic) {
        manager.LoadAutomatic(numbers.Min, numbers.Max, price, unlockMode == GameItem::UnlockModeType::Completion,
                              unlockMode == GameItem::UnlockModeType::Coins);
    }
}

void RejectSpecified(Mode mode, std::string_view kindAndMode) {
    if (mode != Mode::Specified) return;
    Log::Error("{} setup mode is not currently implemented. Use one of the other modes for now.", kindAndMode);
}

void ApplyOlderSwitch(bool isSet, Mode& mode, std::string_view kind, std::string_view switchName) {
    if (!isSet) return;
    Log::Warning(
        "GameManager {0} creation is improved and the {1} property is replaced. In the GameManager component change "
        "the {0} Setup to 'Automatic' or 'From Resources' (if using GameItem configuration files) to carry forward the "
        "existing behaviour (simulating this change for now).",
        kind, switchName);
    // A set switch overrides whatever mode was chosen in the settings, not just None.
    mode = Mode::FromResources;
}

}  // namespace

void GameManager::SetupGameItems() {
    // Players come first, because every other item stores its state under the selected one.
    RejectSpecified(PlayerSetupMode, "Player 'Specified'");
    // Player numbers start at 0, unlike the other kinds, which start at 1: a PlayerCount of 2
    // loads players 0 and 1.
    LoadItems(players, PlayerSetupMode, {0, PlayerCount - 1}, GameItem::UnlockModeType::Custom, -1);
    // Has to run before the world, level and character modes are read below, because it may
    // rewrite them. Players have no older switch, so they can be loaded ahead of it.
    ApplyOlderSwitches();

    RejectSpecified(WorldSetupMode, "World Specified");
    LoadItems(worlds, WorldSetupMode, {1, NumberOfAutoCreatedWorlds}, WorldUnlockMode, CoinsToUnlockWorlds);

    RejectSpecified(LevelSetupMode, "Level 'Specified'");
    // The worlds are loaded by now, which SetupLevelsOfWorlds needs in order to walk through them.
    if (WorldSetupMode == Mode::None) {
        SetupLevelsWithoutWorlds();
    } else {
        SetupLevelsOfWorlds();
    }

    RejectSpecified(CharacterSetupMode, "Character 'Specified'");
    LoadItems(characters, CharacterSetupMode, {1, NumberOfAutoCreatedCharacters}, CharacterUnlockMode,
              CoinsToUnlockCharacters);
}

void GameManager::ApplyOlderSwitches() {
    ApplyOlderSwitch(AutoCreateWorlds, WorldSetupMode, "World", "AutoCreateWorlds");
    ApplyOlderSwitch(AutoCreateLevels, LevelSetupMode, "Level", "AutoCreateLevel");
    ApplyOlderSwitch(AutoCreateCharacters, CharacterSetupMode, "Character", "AutoCreateCharacters");
}

void GameManager::SetupLevelsWithoutWorlds() {
    // This mode is handled here because LoadItems does not know it. It applies to a game without
    // worlds.
    if (LevelSetupMode == Mode::MasterWithOverrides) {
        levelsWithoutWorld.LoadMasterWithOverrides(1, NumberOfAutoCreatedLevels, LevelMaster, NumberedLevelReferences);
    } else {
        LoadItems(levelsWithoutWorld, LevelSetupMode, {1, NumberOfAutoCreatedLevels}, LevelUnlockMode,
                  CoinsToUnlockLevels);
    }
}

void GameManager::SetupLevelsOfWorlds() {
    // In any other mode no levels are loaded for the worlds, and levelsWithoutWorld stays the
    // current manager.
    if (LevelSetupMode != Mode::Automatic && LevelSetupMode != Mode::FromResources) return;
    for (World* world : worlds) {
        // World numbers start at 1 and the list at index 0, so world 3 needs at least three
        // entries. A world without one is logged and left without levels, while the loop goes on
        // with the rest.
        if (world->Number() > std::ssize(WorldLevelNumbers)) {
            Log::Error("GameManager.WorldLevelNumbers has no entry for {}", world->ToString());
            continue;
        }
        // With the entries {1, 10} and {11, 20}, world 2 reads index 1 and gets levels 11 to 20.
        LoadItems(world->Levels(), LevelSetupMode, WorldLevelNumbers[world->Number() - 1], LevelUnlockMode,
                  CoinsToUnlockLevels);
    }
    // SetLevels keeps a pointer into the selected world. With no world selected, the current
    // levels remain levelsWithoutWorld.
    if (worlds.Selected()) SetLevels(worlds.Selected()->Levels());
}

IBaseGameItemManager* GameManager::GetIBaseGameItemManager(GameConfiguration::GameItemType gameItemType) {
    switch (gameItemType) {
        case GameConfiguration::GameItemType::Character:
            return &characters;
        case GameConfiguration::GameItemType::Level:
            // This follows the current world, so a pointer fetched earlier may belong to another
            // world's levels after SetLevels is called.
            return currentLevels;
        case GameConfiguration::GameItemType::Player:
            return &players;
        case GameConfiguration::GameItemType::World:
            return &worlds;
    }
    return nullptr;
}

int GameManager::DefaultLives() const {
    // This is the configured default of the "Lives" counter, not the player's present count, and 0
    // when no player is selected.
    return Player() ? Player()->GetCounter("Lives")->Configuration().IntDefault : 0;
}

Player* GameManager::SelectedPlayer() { return IsActive() ? Instance()->Player() : nullptr; }
Level* GameManager::SelectedLevel() { return IsActive() ? Instance()->Levels().Selected() : nullptr; }

}  // namespace tarnhill::Vantrel
