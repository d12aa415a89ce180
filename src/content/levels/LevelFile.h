#pragma once

#include <string>
#include <vector>

#include "content/city/Atmosphere.h"
#include "content/hud/StartPages.h"
#include "engine/core/Assets.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

/// One file of assets/levels, as docs/levels.md describes it. The route and the features are read from `source`
/// when the level is built.
struct LevelFile {
    static constexpr int kLastLesson = 50;
    static constexpr int kFreeDrive = 71;

    int number = 0;
    AssetField source;
    StartPagesPlan pages;  ///< With the title.
    std::string greeting;
    TARNHILLDIFFICULTY difficulty = TARNHILLDIFFICULTY::NOVICE;
    std::string lentCar;
    City::TimeOfDay time = City::TimeOfDay::Day;
    City::Weather weather = City::Weather::Clear;
    float traffic = 0;      ///< 0 for empty streets, 1 for the rush hour.
    float pedestrians = 0;  ///< The same for the pavements.
    float parked = 0;       ///< The share of the parking bays that are taken.

    /// Throws `AssetError`.
    static LevelFile Read(int number);
    static LevelFile From(const AssetField& source, int number);
    /// Of the files that exist, rising.
    static std::vector<int> Numbers();

    GameMode Mode() const;
    /// Its place in its chapter, from 1.
    int Place() const;
};

/// The member of an enumeration that `name` names.
template <NamedEnum Enum>
Enum ReadEnum(const AssetField& name) {
    if (const std::optional<Enum> value = ParseEnum<Enum>(name.String())) return *value;
    std::string choices;
    for (const auto& entry : NamesOf(Enum{})) choices.append(" ").append(entry.name);
    name.Fail("it must be one of" + choices);
}

}  // namespace tarnhill
