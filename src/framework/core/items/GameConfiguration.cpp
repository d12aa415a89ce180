/*
 * Builds the built-in counter lists and keeps one shared configuration for the items to read. The
 * first request looks for the game's own resource and falls back to a newly built object. A reload
 * swaps the shared object, while holders of the earlier pointer keep the old one alive.
 */
#include "framework/core/items/GameConfiguration.h"

#include "engine/core/PerLaunch.h"
#include "framework/core/GameManager.h"

namespace tarnhill::Vantrel {

namespace {

PerLaunch<std::shared_ptr<GameConfiguration>> instance;

}  // namespace

GameConfiguration::GameConfiguration() {
    constexpr auto kFloat = CounterConfiguration::CounterTypeEnum::Float;
    constexpr auto kAlways = CounterConfiguration::SaveType::Always;

    // List order fixes the counter index: Coins is 0 and Score is 1. With the default save types,
    // the best is stored but the current amount isn't.
    DefaultGameItemCounterConfiguration = {{.Name = "Coins"}, {.Name = "Score"}};
    CharacterCounterConfiguration = DefaultGameItemCounterConfiguration;
    WorldCounterConfiguration = DefaultGameItemCounterConfiguration;
    LevelCounterConfiguration = DefaultGameItemCounterConfiguration;
    LevelCounterConfiguration.push_back({.Name = "Progress", .CounterType = kFloat, .FloatMaximum = 1});
    PlayerCounterConfiguration = {
        {.Name = "Coins", .Save = kAlways},
        {.Name = "Score", .Save = kAlways},
        {.Name = "Lives", .IntDefault = 3, .Save = kAlways},
        {.Name = "Health", .CounterType = kFloat, .FloatMaximum = 1, .FloatDefault = 1, .Save = kAlways},
    };
}

std::shared_ptr<GameConfiguration> GameConfiguration::Instance() {
    if (!*instance) ReloadSingletonGameConfiguration();
    if (!*instance) instance = std::make_shared<GameConfiguration>();
    return *instance;
}

std::shared_ptr<GameConfiguration> GameConfiguration::LoadSingletonGameConfiguration() {
    return GameManager::LoadResource<GameConfiguration>("GameConfiguration");
}

void GameConfiguration::ReloadSingletonGameConfiguration() {
    // A failed load leaves the current instance in place, so Instance can still tell whether it
    // has to build the default.
    if (auto loaded = LoadSingletonGameConfiguration()) instance = loaded;
}

// The pointer leads into this object, so it lasts no longer than the configuration does.
const GameConfiguration::CounterList* GameConfiguration::GetCounterConfiguration(GameItemType gameItemType) const {
    switch (gameItemType) {
        case GameItemType::Character:
            return &CharacterCounterConfiguration;
        case GameItemType::Level:
            return &LevelCounterConfiguration;
        case GameItemType::Player:
            return &PlayerCounterConfiguration;
        case GameItemType::World:
            return &WorldCounterConfiguration;
    }
    return nullptr;
}

}  // namespace tarnhill::Vantrel
