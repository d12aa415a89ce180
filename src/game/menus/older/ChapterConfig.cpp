/*
 * Answers questions about a chapter's levels by searching its scene lists and intro settings.
 */
#include "game/menus/older/ChapterConfig.h"

#include <algorithm>

namespace tarnhill {

const std::string& ChapterConfig::GetCityScene(int levelNo) {
    // A level listed for both cities gets the second, as the later check overwrites the first. The
    // index must exist in _environmentScenes, or at() throws.
    if (Lists(_City1Scenes, levelNo)) cityIndex = 0;
    if (Lists(_City2Scenes, levelNo)) cityIndex = 1;
    return _environmentScenes.at(cityIndex);
}

bool ChapterConfig::isVehicleCategory(VehicleCategory vCategory) const {
    return vCategory == VehicleCategory::BUS || _vehicleCategory != VehicleCategory::BUS;
}

bool ChapterConfig::Lists(const std::vector<std::string>& scenes, int levelNo) const {
    const std::string number = std::to_string(levelNo);
    return std::ranges::any_of(scenes, [&](const std::string& scene) {
        return scene == name + "_Level_" + number || scene == name + "_level_" + number;
    });
}

// Levels count from 1, so level 1 reads entry 0. With 20 entries, levels 0 and 21 get an empty
// intro.
ChapterConfig::LevelIntro ChapterConfig::IntroOf(int levelNo) const {
    return levelNo >= 1 && levelNo <= std::ssize(IntroSettings) ? IntroSettings[levelNo - 1] : LevelIntro{};
}

}  // namespace tarnhill
