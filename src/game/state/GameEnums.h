#pragma once

#include "engine/core/EnumNames.h"

/// The enumerations that the whole game shares. Names and numbers are part of the saved state.
namespace tarnhill {

/// The chapters. The world of a mode has the number mode + 1 and the same name.
TARNHILL_NAMED_ENUM(GameMode, Tarnhill, Extreme, Open_World);

/// The groups of lessons.
TARNHILL_NAMED_ENUM(TARNHILLDIFFICULTY, NOVICE, SKILLED, SEASONED, PROFICIENT, ADVANCED, EXPERT);

/// The sections of the home menu, each named after the scene that shows it.
TARNHILL_NAMED_ENUM(MENUSTATE, Tarnhill_Menu, FreeDrive_Menu, Rewards, Shop_Menu, MoreGames_Menu, Garage, Extreme_Menu);

/// Skill titles. The value is the XP level above which the title applies.
TARNHILL_NAMED_ENUM(SkillLevel, ROOKIE = 0, TALENTED = 5, SKILLED = 10, SENIOR = 15, EXPERIENCED = 20);

/// The currency or shop tab that a popup points to.
TARNHILL_NAMED_ENUM(StorePreference, COINS, AVATARS, CARPACKS, KEYS, BLUEPRINTS);

/// The shelves of the garage.
TARNHILL_NAMED_ENUM(VehicleCategory, SUV, SPORTS, _911, SAVAGE, HATCHBACK, CONCEPT, TRUCKS, MUSCLE, SEDAN, VINTAGE, BUS,
                    HOTROD);

/// Body types, which select the camera settings.
TARNHILL_NAMED_ENUM(VehicleTypes, CAR, SUV, BUS, MINI_BUS, NEW_CAR, NEW_SUV, NEW_BUS, NEW_MINI_BUS, SMALL_BUS, MEGA_BUS,
                    MONSTER_CAR, VAN, SMALL_CAR, OTHER);

/// The colouring that the garage offers for a car.
TARNHILL_NAMED_ENUM(VehicleColorTypes, ALL_COLOR, COLOR_SLIDER, NO_COLOR, OTHER);

/// Stored by number.
enum class ControlType { STEERING, TOUCHBUTTONS, TILTACCELEROMETER };
constexpr ControlType LastOf(ControlType) { return ControlType::TILTACCELEROMETER; }
/// The side of the driving controls. Stored by number.
enum class DrivingType { LEFTHAND, RIGHTHAND };
constexpr DrivingType LastOf(DrivingType) { return DrivingType::RIGHTHAND; }

/// The mode's name in lower case, as analytics reports it.
std::string ChapterName(GameMode mode);

namespace EnumHelper {

/// The member of exactly this name, else `defaultValue`.
template <NamedEnum Enum>
Enum ToEnum(std::string_view strEnumValue, Enum defaultValue) {
    return ParseEnum<Enum>(strEnumValue).value_or(defaultValue);
}

}  // namespace EnumHelper
}  // namespace tarnhill
