#include "game/state/GameEnums.h"

#include "engine/core/Strings.h"

namespace tarnhill {

std::span<const EnumName<GameMode>> NamesOf(GameMode) {
    using enum GameMode;
    static constexpr EnumName<GameMode> names[] = {
        {Tarnhill, "Tarnhill"}, {Extreme, "Extreme"}, {Open_World, "Open_World"}};
    return names;
}

std::span<const EnumName<TARNHILLDIFFICULTY>> NamesOf(TARNHILLDIFFICULTY) {
    using enum TARNHILLDIFFICULTY;
    static constexpr EnumName<TARNHILLDIFFICULTY> names[] = {{NOVICE, "NOVICE"},     {SKILLED, "SKILLED"},
                                                             {SEASONED, "SEASONED"}, {PROFICIENT, "PROFICIENT"},
                                                             {ADVANCED, "ADVANCED"}, {EXPERT, "EXPERT"}};
    return names;
}

std::span<const EnumName<MENUSTATE>> NamesOf(MENUSTATE) {
    using enum MENUSTATE;
    static constexpr EnumName<MENUSTATE> names[] = {
        {Tarnhill_Menu, "Tarnhill_Menu"}, {FreeDrive_Menu, "FreeDrive_Menu"}, {Rewards, "Rewards"},
        {Shop_Menu, "Shop_Menu"},         {MoreGames_Menu, "MoreGames_Menu"}, {Garage, "Garage"},
        {Extreme_Menu, "Extreme_Menu"}};
    return names;
}

std::span<const EnumName<SkillLevel>> NamesOf(SkillLevel) {
    using enum SkillLevel;
    static constexpr EnumName<SkillLevel> names[] = {{ROOKIE, "ROOKIE"},
                                                     {TALENTED, "TALENTED"},
                                                     {SKILLED, "SKILLED"},
                                                     {SENIOR, "SENIOR"},
                                                     {EXPERIENCED, "EXPERIENCED"}};
    return names;
}

std::span<const EnumName<StorePreference>> NamesOf(StorePreference) {
    using enum StorePreference;
    static constexpr EnumName<StorePreference> names[] = {
        {COINS, "COINS"}, {AVATARS, "AVATARS"}, {CARPACKS, "CARPACKS"}, {KEYS, "KEYS"}, {BLUEPRINTS, "BLUEPRINTS"}};
    return names;
}

std::span<const EnumName<VehicleCategory>> NamesOf(VehicleCategory) {
    using enum VehicleCategory;
    static constexpr EnumName<VehicleCategory> names[] = {
        {SUV, "SUV"},         {SPORTS, "SPORTS"}, {_911, "_911"},     {SAVAGE, "SAVAGE"}, {HATCHBACK, "HATCHBACK"},
        {CONCEPT, "CONCEPT"}, {TRUCKS, "TRUCKS"}, {MUSCLE, "MUSCLE"}, {SEDAN, "SEDAN"},   {VINTAGE, "VINTAGE"},
        {BUS, "BUS"},         {HOTROD, "HOTROD"}};
    return names;
}

std::span<const EnumName<VehicleTypes>> NamesOf(VehicleTypes) {
    using enum VehicleTypes;
    static constexpr EnumName<VehicleTypes> names[] = {{CAR, "CAR"},
                                                       {SUV, "SUV"},
                                                       {BUS, "BUS"},
                                                       {MINI_BUS, "MINI_BUS"},
                                                       {NEW_CAR, "NEW_CAR"},
                                                       {NEW_SUV, "NEW_SUV"},
                                                       {NEW_BUS, "NEW_BUS"},
                                                       {NEW_MINI_BUS, "NEW_MINI_BUS"},
                                                       {SMALL_BUS, "SMALL_BUS"},
                                                       {MEGA_BUS, "MEGA_BUS"},
                                                       {MONSTER_CAR, "MONSTER_CAR"},
                                                       {VAN, "VAN"},
                                                       {SMALL_CAR, "SMALL_CAR"},
                                                       {OTHER, "OTHER"}};
    return names;
}

std::span<const EnumName<VehicleColorTypes>> NamesOf(VehicleColorTypes) {
    using enum VehicleColorTypes;
    static constexpr EnumName<VehicleColorTypes> names[] = {
        {ALL_COLOR, "ALL_COLOR"}, {COLOR_SLIDER, "COLOR_SLIDER"}, {NO_COLOR, "NO_COLOR"}, {OTHER, "OTHER"}};
    return names;
}

std::string ChapterName(GameMode mode) { return ToLower(NameOf(mode)); }

}  // namespace tarnhill
