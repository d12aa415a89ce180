/*
 * Describes the player, the chapters and their levels as game items that are built through
 * factories. The rows of kChapters drive it: RegisterGameItems turns a row into a World and the
 * numbers in its range into Levels, and AddGameManager hands the manager the same ranges in the
 * same order. A row that is added, moved or resized therefore changes both sides at once.
 */
#include "content/boot/GameItems.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/levels/LevelFile.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/GameManager.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using namespace Vantrel;

struct Chapter {
    GameMode mode;
    MinMax levels;
    int xpLevel;  ///< At which it opens by itself. Ten stars make a level, and a lesson has three.
    int coins;    ///< What it costs before that.
};

// The ranges follow one another without a gap or an overlap, so a level number alone tells its
// chapter.
constexpr Chapter kChapters[] = {
    {GameMode::Tarnhill, {1, LevelFile::kLastLesson}, 0, 0},
    {GameMode::Extreme, {LevelFile::kLastLesson + 1, LevelFile::kFreeDrive - 1}, 4, 2500},
    {GameMode::Open_World, {LevelFile::kFreeDrive, LevelFile::kFreeDrive}, 7, 6000},
};

/// The last lesson of each difficulty, for a lesson that has no file.
constexpr std::array kLastLessons{6, 14, 22, 31, 40, 50};

constexpr float kMusicVolume = 0.45f;

std::shared_ptr<GameConfiguration> MakeConfiguration() {
    using enum CounterConfiguration::SaveType;
    auto configuration = std::make_shared<GameConfiguration>();
    GameConfiguration::CounterList& counters = configuration->PlayerCounterConfiguration;
    for (const char* name : {"Stars", "BluePrints", "Keys", "XPLevel"})
        counters.push_back({.Name = name, .Save = Always});
    counters.push_back(
        {.Name = "DistanceDriven", .CounterType = CounterConfiguration::CounterTypeEnum::Float, .Save = Always});
    return configuration;
}

std::unique_ptr<Player> MakePlayer() {
    auto player = std::make_unique<Player>();
    player->LocalisableName = LocalisableText::CreateNonLocalised("Player");
    player->StartUnlocked = true;
    player->Variables.StringVariables.push_back(
        {.Tag = "SkillLevel", .DefaultValue = NameOf(SkillLevel::ROOKIE), .PersistChanges = true});
    player->Variables.StringVariables.push_back({.Tag = "PlayerName", .DefaultValue = "Name", .PersistChanges = true});
    return player;
}

std::unique_ptr<World> MakeWorld(const Chapter& chapter) {
    auto world = std::make_unique<OxaChapter>();
    world->LocalisableName = LocalisableText::CreateNonLocalised(NameOf(chapter.mode));
    // Only the Tarnhill chapter starts open. The others get two ways in, the coin price and the XP
    // level of their row.
    world->StartUnlocked = chapter.mode == GameMode::Tarnhill;
    world->UnlockWithCoins = !world->StartUnlocked;
    world->ValueToUnlock = chapter.coins;
    world->XPValueToUnlock = chapter.xpLevel;
    return world;
}

std::unique_ptr<Level> MakeLevel(const Chapter& chapter, int number, bool hasFile) {
    // Stays null outside the lesson chapter, and that null is what leads to the plain Level
    // further down.
    auto lesson = chapter.mode == GameMode::Tarnhill ? std::make_unique<TarnhillLevel>() : nullptr;
    if (lesson && hasFile) {
        const LevelFile file = LevelFile::Read(number);
        lesson->Difficulty = file.difficulty;
        lesson->VehicleName = file.lentCar;
    } else if (lesson) {
        // Finds the first entry that isn't below the number; its index is the difficulty. Lesson 6
        // finds 6 at index 0, lesson 7 finds 14 at index 1. The enum's values must therefore run
        // from 0 in the order of kLastLessons.
        lesson->Difficulty =
            static_cast<TARNHILLDIFFICULTY>(std::ranges::lower_bound(kLastLessons, number) - kLastLessons.begin());
    }
    std::unique_ptr<Level> level = lesson ? std::move(lesson) : std::make_unique<Level>();
    level->LocalisableName = LocalisableText::CreateLocalised(fmt::format("Level.{}.Title", number));
    // Just the first level of a chapter starts open; the rest open through completion and can't be
    // bought with coins.
    level->StartUnlocked = number == chapter.levels.Min;
    level->UnlockWithCompletion = true;
    level->UnlockWithCoins = false;
    return level;
}

}  // namespace

void RegisterGameItems() {
    Resources::Register<GameConfiguration>("GameConfiguration", MakeConfiguration);
    RegisterGameItem<Player>(0, MakePlayer);
    const std::vector<int> files = LevelFile::Numbers();
    for (const Chapter& chapter : kChapters) {
        // `chapter` may be captured by reference because kChapters has static storage. The loop's
        // own variables are copied further down, as they change with the next step.
        RegisterGameItem<World>(static_cast<int>(chapter.mode) + 1, [&chapter] { return MakeWorld(chapter); });
        for (int number = chapter.levels.Min; number <= chapter.levels.Max; ++number) {
            // binary_search needs `files` in ascending order. In an unsorted list it could miss a
            // lesson, which would then lose its lent car and take its difficulty from
            // kLastLessons.
            const bool hasFile = std::ranges::binary_search(files, number);
            RegisterGameItem<Level>(number,
                                    [&chapter, number, hasFile] { return MakeLevel(chapter, number, hasFile); });
        }
    }
}

void AddGameManager(SceneObject& object) {
    auto& music = object.Add<AudioSource>();
    music.loop = true;
    music.volume = kMusicVolume;
    object.Add<AudioSource>();

    auto& manager = object.Add<GameManager>();
    manager.GameName = "Tarnhill Driving School";
    manager.PlayMarketUrl = QelGameConstants::RateUsLink();
    manager.PlayerSetupMode = manager.WorldSetupMode = manager.LevelSetupMode =
        GameManager::GameItemSetupMode::FromResources;
    manager.NumberOfAutoCreatedWorlds = std::size(kChapters);
    for (const Chapter& chapter : kChapters) manager.WorldLevelNumbers.push_back(chapter.levels);
    manager.Variables.IntVariables.push_back({.Tag = "TarnhillDifficulty", .PersistChanges = true});
}

}  // namespace tarnhill
