/*
 * Gives the game state its behaviour: values that read and assign like variables, but run code on
 * the way. The raw settings stay private to the unnamed namespace, and the class exposes computed
 * settings over them, so an assignment passes through a setter that may also log, update the
 * player item or raise an event. Unlock flags live under keys put together from a fixed part and a
 * name. The other functions derive labels, numbers and tiers from the selected world and level,
 * the device or the service settings, mostly with a fallback for missing data.
 */
#include "game/state/QelGameConstants.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "framework/core/GameManager.h"
#include "game/state/ServiceSettings.h"
#include "game/state/catalogue/CarDynamicData.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;
using Vantrel::GameManager;

constexpr int kXpLevelOfAchievement = 20;
// An index, not a factor: entry 5 of `sensitivity` is 1.0, which leaves steering unscaled.
constexpr int kDefaultTiltIndex = 5;

constexpr Setting<GameMode> kGameMode{"CurrentGameMode", GameMode::Tarnhill, Flush::Later};
// The key says count, but the value is the XP level that `SetXpLevel` receives.
constexpr Setting<int> kXpLevel{"totalXPCount", 0};
constexpr Setting<std::string> kCar{"CurrentCar", Q::DefaultCar};
constexpr Setting<std::string> kAvatar{"CurrentAvatar", Q::DefaultAvatar1};
constexpr Setting<std::string> kCarCategory{"CurrentCarCategory", "SUV"};

PerLaunch<Event<VehicleCategory>> carCategoryChanged;
PerLaunch<Event<const std::string&>> achievementEarned;
PerLaunch<std::optional<std::string>> levelEndPromotions;
PerLaunch<std::string> moreGames;

// Built anew on each call, so the default follows the present `FreeDriveUnlockVideoCount`, which
// the remote configuration can replace.
Setting<int> VideosToWatch() { return {"FreeDriveUnlockVideoCounter", Q::FreeDriveUnlockVideoCount}; }

// The car's name is part of the key, so each car keeps its own index and changing `kCar` switches
// to another entry. The index is stored as a float; that form is persisted and must stay.
KeyedSetting<float> Tilt() { return {"sensitivity" + *kCar, kDefaultTiltIndex, Flush::Later}; }

void SetGameMode(const GameMode& mode) {
    Q::prevgameMode = Q::GetCurrentChapterName();
    kGameMode = mode;
}

void SetXpLevel(const int& level) {
    // With no player selected, the mirror is skipped, but the level is still stored below.
    if (Vantrel::Player* player = GameManager::SelectedPlayer()) {
        player->GetCounter("XPLevel")->Set(level);
        player->UpdatePlayerPrefs();
        player->Variables.GetString("SkillLevel")->Value = NameOf(Q::SkillLevelOf(level));
    }
    if (level == kXpLevelOfAchievement) achievementEarned->Raise(Q::ACH_Experience_gained);
    kXpLevel = level;
}

void SetCar(const std::string& name) {
    Log::Debug("Set Current Car {}", name);
    kCar = name;
}

void SetAvatar(const std::string& name) {
    Log::Debug("Set Current Avatar {}", name);
    kAvatar = name;
}

void SetCarCategory(const std::string& name) {
    // Stored before the event, so a listener that reads `CurrentCarCategory` gets the new name.
    // The event is raised even when the name is unchanged.
    kCarCategory = name;
    carCategoryChanged->Raise(EnumHelper::ToEnum(name, VehicleCategory::SUV));
}

// Any earnings left count as the source of the whole spend: with 50 earned, a spend of 80 still
// gives "EARNED". An amount of zero or less leaves the tally alone.
std::string BookSpend(const NonNegativeSetting& earned, int amount) {
    if (amount <= 0) return "BOUGHT";
    // Must be read before the subtraction, which can use up the tally.
    const bool hadEarnings = earned > 0;
    earned -= amount;
    return hadEarnings ? "EARNED" : "BOUGHT";
}

// Null when no manager is active or no world is selected; callers must check. `IsActive` is asked
// first so that `Instance` is not touched without a manager.
const Vantrel::World* SelectedWorld() {
    return GameManager::IsActive() ? GameManager::Instance()->Worlds().Selected() : nullptr;
}

}  // namespace

const ComputedSetting<GameMode> Q::gameMode{[] { return *kGameMode; }, SetGameMode};
const ComputedSetting<int> Q::totalXPCount{[] { return *kXpLevel; }, SetXpLevel};
const ComputedSetting<std::string> Q::CurrentCar{[] { return *kCar; }, SetCar};
const ComputedSetting<std::string> Q::CurrentAvatar{[] { return *kAvatar; }, SetAvatar};
const ComputedSetting<std::string> Q::CurrentCarCategory{[] { return *kCarCategory; }, SetCarCategory};
const ComputedSetting<int> Q::FreeDriveUnlockVideoCounter{[] { return *VideosToWatch(); },
                                                          [](const int& count) { VideosToWatch() = count; }};
const ComputedSetting<int> Q::tiltSensitivity{[] { return static_cast<int>(*Tilt()); },
                                              [](const int& index) { Tilt() = static_cast<float>(index); }};
// The optional tells "not assigned" from "assigned as empty": an empty list, once assigned, hides
// the service settings' promotions.
const ComputedSetting<std::string> Q::Ingame_multi_promo{
    [] { return levelEndPromotions->value_or(ServiceSettings::Promotions("ingame_multi_promo").Dump()); },
    [](const std::string& list) { levelEndPromotions = list; }};
// Here an empty string means "not assigned", so assigning one brings back the list from the
// service settings.
const ComputedSetting<std::string> Q::More_games{
    [] { return moreGames->empty() ? ServiceSettings::Promotions("more_games").Dump() : *moreGames; },
    [](const std::string& list) { moreGames = list; }};

KeyedSetting<bool> Q::CarUnlocked(const std::string& carName) { return {KEY_ISCARUNLOCKED + carName, false}; }

KeyedSetting<bool> Q::AvatarUnlocked(const std::string& avatarName) {
    return {KEY_ISAVATARUNLOCKED + avatarName, false};
}

KeyedSetting<bool> Q::ColorUnlocked(const std::string& carName, int slot) {
    // The car's name comes first here, unlike the other keys: slot 2 of the default car is
    // "UA_TN_MUS_001_colorUnlocked_2".
    return {carName + KEY_ISCOLORUNLOCKED + std::to_string(slot), false};
}

KeyedSetting<bool> Q::ChapterUnlocked(GameMode mode) { return {KEY_ISCHAPTERUNLOCKED + NameOf(mode), false}; }

KeyedSetting<bool> Q::DifficultyUnlocked(TARNHILLDIFFICULTY difficulty) {
    return {KEY_ISDIFFICULTYUNLOCKED + NameOf(difficulty), false};
}

KeyedSetting<int> Q::ChapterUnlockCoins(GameMode mode) { return {KEY_CHAPTERUNLOCKCOINS + NameOf(mode), 0}; }

KeyedSetting<int> Q::ChapterUnlockXP(GameMode mode) { return {KEY_CHAPTERUNLOCKXP + NameOf(mode), 0}; }

KeyedSetting<bool> Q::ChapterUnlockPopupShown(GameMode mode) {
    // This fixed part has no closing underscore, so the mode's name follows directly. Adding one
    // would lose the flags already stored.
    return {KEY_CHAPTERUNLOCKPOPUPSHOWN + NameOf(mode), false};
}

void Q::UnlockCarColors(const std::string& carName) {
    if (carName == DefaultCar && isUnlockingCarUnlockColors == 0) return;
    for (int slot = 1; slot <= 3; ++slot) ColorUnlocked(carName, slot) = true;
}

void Q::SaveColor(const std::string& key, Color color) {
    // The comma separates the parts, and `fmt` writes a decimal point whatever the locale, so a
    // number never brings a comma of its own. Three decimals are kept: 0.12345 is stored as 0.123.
    Stored::Write(key, fmt::format("{:.3f}, {:.3f}, {:.3f}, {:.3f}", color.r, color.g, color.b, color.a));
}

Color Q::GetSaveColor(const std::string& key) {
    const std::string text = Stored::Read(key, "");
    Log::Debug("{}", text);
    const std::vector<std::string> parts = Split(text, ',');
    // A missing key reads as empty text and ends here too. With four parts present, one that can't
    // be parsed counts as 0 and the others are kept.
    if (parts.size() < 4) return kBlack;
    const auto part = [&](int index) { return ParseFloat(parts[index]).value_or(0); };
    return {part(0), part(1), part(2), part(3)};
}

bool Q::CheckColor(const std::string& key) { return Stored::Exists(key); }

std::string Q::IsCoinsBought(int amount) { return BookSpend(CoinsEarned, amount); }

std::string Q::IsBlueprintsBought(int amount) { return BookSpend(TotalBlueprintsEarned, amount); }

std::string Q::IsKeysBought(int amount) { return BookSpend(TotalKeysEarned, amount); }

SkillLevel Q::SkillLevelOf(int xpLevel) {
    SkillLevel title = SkillLevel::ROOKIE;
    for (const auto& entry : NamesOf(title)) {
        // Strictly below: a title with value 10 starts at level 11. The last match wins, so the
        // result relies on the names being listed in rising order of value.
        if (static_cast<int>(entry.value) < xpLevel) title = entry.value;
    }
    return title;
}

std::string Q::GetCarCategoryForGarage() {
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
    return NameOf(catalogue ? catalogue->GetCurrentCarCategory(*CurrentCar) : VehicleCategory::SUV);
}

Event<VehicleCategory>& Q::OnCarCategoryChanged() { return carCategoryChanged; }
Event<const std::string&>& Q::OnAchievementEarned() { return achievementEarned; }

int Q::CurrentLevelNumber() {
    const Vantrel::World* world = SelectedWorld();
    const Vantrel::Level* level = GameManager::SelectedLevel();
    if (!world || !level) return 1;
    // Level numbers run on across worlds, so the first number of the world's range is taken off:
    // in a range from 11, level 13 is the third. World numbers start at 1, the table at 0.
    return level->Number() - GameManager::Instance()->WorldLevelNumbers.at(world->Number() - 1).Min + 1;
}

std::string Q::GetCurrentChapterName() {
    const Vantrel::World* world = SelectedWorld();
    return std::to_string(world ? world->Number() : 1);
}

std::string Q::GetCurrentChapterFormattedString() {
    return fmt::format("Chapter {}:{}", GetCurrentChapterName(), CurrentLevelNumber());
}

std::string Q::GetGameplays() {
    const int plays = GamePlayCounter;
    // Rounds up to the next ten: 10 plays give "10", 11 give "20" and 60 give "60". `max` puts 0
    // plays in the first band.
    return plays > 60 ? "61+" : std::to_string(std::max(1, (plays + 9) / 10) * 10);
}

std::string Q::GetCurrentDate() {
    const DateTime::Parts today = Calendar::Now().Split();
    return fmt::format("{}/{}/{}", today.month, today.day, today.year);
}

bool Q::DailyRewardAvailable() {
    const int day = Stored::Read("currentDay", 0);
    Log::Debug("Current day {}", day);
    const std::vector<bool> collected = DayDailyRewardCollected;
    // Days count from 0. The bounds are checked before the index is used, so a day past the end,
    // or a shorter array, gives false.
    return day >= 0 && day < std::min<int>(30, std::ssize(collected)) && !collected[day];
}

float Q::ApplicationVersion() { return ParseFloat(Device::AppVersion()).value_or(0); }

int Q::QLevel() {
    const int megabytes = Device::Info().memoryMegabytes;
    // Both limits are exclusive: exactly 2048 gives tier 1 and exactly 1536 gives tier 0.
    return megabytes > 2048 ? 2 : megabytes > 1536 ? 1 : 0;
}

bool Q::UseLowRes() { return Device::Info().memoryMegabytes < 1024; }

std::string Q::dynamicDataLink() { return ServiceSettings::Address("initData"); }

std::string Q::RateUsLink() { return ServiceSettings::Address("storePage"); }

void Q::OnStart() {
    // Looks idle, but it writes the current car's index back to the store, so a car still on the
    // default gets an entry of its own.
    tiltSensitivity = *tiltSensitivity;
    advertisingID = Device::Info().advertisingId;
    // A platform that limits tracking gives no identifier.
    limitTracking = advertisingID->empty();
}

}  // namespace tarnhill
