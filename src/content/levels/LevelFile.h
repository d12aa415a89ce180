#pragma once

#include <string>
#include <vector>

#include "content/hud/StartPages.h"
#include "engine/core/Assets.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

enum class TimeOfDay { Day, Dusk, Night };
enum class Weather { Clear, Rain, Fog, Snow };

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
    TimeOfDay time = TimeOfDay::Day;
    Weather weather = Weather::Clear;
    float traffic = 0;      ///< 0 for empty streets, 1 for the rush hour.
    float pedestrians = 0;  ///< The same for the pavements.

    /// Throws `AssetError`.
    static LevelFile Read(int number);
    static LevelFile From(const AssetField& source, int number);
    /// Of the files that exist, rising.
    static std::vector<int> Numbers();

    GameMode Mode() const;
    /// Its place in its chapter, from 1.
    int Place() const;
};

}  // namespace tarnhill
