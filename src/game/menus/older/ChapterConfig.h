#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {

/// Describes one chapter of the older screens. Its lists name a level as `name` + "_Level_" or "_level_" + number.
struct ChapterConfig {
    struct LevelIntro {
        std::string IntroText;
        int AnimNo = 0;
    };

    std::string name;
    int cityIndex = 0;  ///< Of the last query.
    Sprite ChapterPopupImage;
    int UnlockXP = 0;
    int UnlockCoins = 0;
    Template defaultVehicle;
    std::string FirstDamageText, LastDamageText;
    VehicleCategory _vehicleCategory = VehicleCategory::SUV;
    std::vector<LevelIntro> IntroSettings = std::vector<LevelIntro>(20);
    std::vector<std::string> _environmentScenes, _City1Scenes, _City2Scenes, _ITSLevels;

    /// A level of neither city gets the city of the last query.
    const std::string& GetCityScene(int levelNo);
    bool isITS(int levelNo) const { return Lists(_ITSLevels, levelNo); }
    std::string GetIntroTexts(int levelNo) const { return IntroOf(levelNo).IntroText; }
    int GetIntroAnimNo(int levelNo) const { return IntroOf(levelNo).AnimNo; }
    /// A bus chapter takes only buses; any other takes every vehicle.
    bool isVehicleCategory(VehicleCategory vCategory) const;

private:
    bool Lists(const std::vector<std::string>& scenes, int levelNo) const;
    LevelIntro IntroOf(int levelNo) const;
};

}  // namespace tarnhill
