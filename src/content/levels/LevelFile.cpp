/*
 * Turns the JSON of a level into a LevelFile, with defaults for the settings that may be left out.
 * The route and the features aren't parsed here but stay in `source` for the code that lays out
 * the level. The number of a level, not its contents, decides its mode and its place in the
 * chapter.
 */
#include "content/levels/LevelFile.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace tarnhill {
namespace {

// A missing key gives 0.
float ReadDensity(const AssetField& source, std::string_view key) {
    const float density = source.Float(key, 0);
    if (density < 0 || density > 1) source[key].Fail("it must be between 0 and 1");
    return density;
}

}  // namespace

LevelFile LevelFile::Read(int number) {
    // Level 7 is read from levels/07.json.
    return From(Assets::ReadJson(fmt::format("levels/{:02}.json", number)), number);
}

LevelFile LevelFile::From(const AssetField& source, int number) {
    // Keys that are read only later, from `source`, must be listed too, or a level that has them
    // would be refused.
    source.AllowOnly({"title", "pages", "picture", "showControls", "greeting", "difficulty", "car", "time", "weather",
                      "traffic", "pedestrians", "parked", "noTraffic", "waive", "driverInside", "passengers", "start",
                      "route", "features"});
    LevelFile file{.number = number, .source = source};
    file.pages.title = source["title"].String();
    for (const AssetField& page : source["pages"].Items()) file.pages.pages.push_back(page.String());
    file.pages.picture = source.String("picture", "");
    file.pages.showControls = source.Bool("showControls", false);
    file.greeting = source.String("greeting", "");
    // Mode depends on `number`, which is already set. Beyond the lessons the difficulty stays
    // NOVICE.
    if (file.Mode() == GameMode::Tarnhill) file.difficulty = ReadEnum<TARNHILLDIFFICULTY>(source["difficulty"]);
    file.lentCar = source.String("car", "");
    if (source.Has("time")) file.time = ReadEnum<City::TimeOfDay>(source["time"]);
    if (source.Has("weather")) file.weather = ReadEnum<City::Weather>(source["weather"]);
    file.traffic = ReadDensity(source, "traffic");
    file.pedestrians = ReadDensity(source, "pedestrians");
    // ReadDensity would give 0 for a missing key, so its presence is asked first.
    file.parked = source.Has("parked") ? ReadDensity(source, "parked") : 0.3f;
    return file;
}

std::vector<int> LevelFile::Numbers() {
    std::vector<int> numbers;
    for (const std::string& name : Assets::List("levels")) {
        if (const auto number = ParseInt(Split(name, '.').front())) numbers.push_back(*number);
    }
    return numbers;
}

GameMode LevelFile::Mode() const {
    // Levels up to 50 are lessons, 51 to 70 are Extreme, and from 71 on they are Open_World.
    return number <= kLastLesson ? GameMode::Tarnhill : number < kFreeDrive ? GameMode::Extreme : GameMode::Open_World;
}

// Level 51 is 1 and level 70 is 20.
int LevelFile::Place() const { return number <= kLastLesson ? number : number < kFreeDrive ? number - kLastLesson : 1; }

}  // namespace tarnhill
