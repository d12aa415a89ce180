/*
 * Pairs each remote key with its current value and a function that copies the fetched one. The
 * list is built before the fetch, to supply the defaults, and again after it, to run the copies.
 * OnStart begins two separate paths: one waits for Firebase and starts the fetch, the other looks
 * at `valsFetched` once a second. FetchComplete only activates the data and sets that flag; the
 * polling path does the copying, so settings change up to about a second after the fetch has
 * succeeded.
 */
#include "game/services/remote/QelFirebaseRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/online/Online.h"
#include "framework/core/GameManager.h"
#include "game/services/analytics/FirebaseHelper.h"
#include "game/services/promotion/DynamicAlsoPlay.h"
#include "game/services/promotion/QelWispcaching.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;
using Config = QelFirebaseRemoteConfig;

constexpr float kPollSeconds = 1;
constexpr float kSecondsPerHour = 3600;

/// A remote key with the value that it has now and the way in which a fetched one is taken over.
struct RemoteKey {
    const char* name;
    RemoteSettingsService::Value current;
    std::function<void(const char* name)> copy;
};

/// A fetched value that can't be used; it ends the copy.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes the setting by const reference and still assigns to it, because a setting is a handle
// whose assignment writes the value behind it. The lambda keeps the reference, so the setting has
// to outlive the key.
template <class AnySetting>
RemoteKey Into(const char* name, const AnySetting& setting) {
    return {name, *setting, [&setting](const char* key) {
                using Value = typename AnySetting::Value;
                // The setting's value type picks the getter at compile time. A new value type
                // needs its own branch here, since without one the copy does nothing.
                if constexpr (std::is_same_v<Value, int>) setting = Config::FetchInt(key);
                if constexpr (std::is_same_v<Value, float>) setting = Config::FetchFloat(key);
                if constexpr (std::is_same_v<Value, std::string>) setting = Config::FetchString(key);
            }};
}

// Gives the undoubled fine as the default, so that a doubling in force doesn't come back from the
// service as the base amount.
RemoteKey Into(const char* name, const FineSetting& fine) {
    return {name, fine.Undoubled(), [&fine](const char* key) { fine = Config::FetchInt(key); }};
}

// The chapter's position in the world list is the mode's number plus one, so mode 1 is item 2. A
// world of another type makes the cast throw std::bad_cast.
OxaChapter& ChapterOf(GameMode mode) {
    return dynamic_cast<OxaChapter&>(
        *Ref(Vantrel::GameManager::Instance()->Worlds().GetItem(static_cast<int>(mode) + 1)));
}

/// A chapter's price or threshold, which the screens that offer the chapter read from `mirror`.
RemoteKey IntoChapter(const char* name, int& value, const KeyedSetting<int>& mirror) {
    // Building the key already writes the chapter's present value to the mirror, so the screens
    // have a number to read even when no fetch succeeds.
    mirror = value;
    // `value` is held by reference, so the chapter must still exist when the copy runs. `mirror`
    // is held by copy because the callers pass a temporary.
    return {name, value, [&value, mirror](const char* key) {
                value = Config::FetchInt(key);
                mirror = value;
            }};
}

RemoteKey ChapterCoins(const char* name, GameMode mode) {
    return IntoChapter(name, ChapterOf(mode).ValueToUnlock, Q::ChapterUnlockCoins(mode));
}

RemoteKey ChapterXP(const char* name, GameMode mode) {
    return IntoChapter(name, ChapterOf(mode).XPValueToUnlock, Q::ChapterUnlockXP(mode));
}

// Never lowers the stored give-away: with 500 stored, 300 is ignored and 800 replaces it. An equal
// number passes the check too, so a player without coins is served even when the server's number
// hasn't changed.
void CopyGiveAwayCoins(const char* key) {
    const int coins = Config::FetchInt(key);
    if (coins < Q::AdditionalGiveAwayCoins) return;
    Q::AdditionalGiveAwayCoins = coins;
    if (ScoreManager::GetCoinBalance() < 1) ScoreManager::UpdateCoinBalance(coins);
}

// The server counts in seconds and the setting in hours, so 5400 is stored as 1.5. RemoteKeys
// multiplies by the same factor for the default.
void CopyRewardInterval(const char* key) { Q::RewardInterval = Config::FetchFloat(key) / kSecondsPerHour; }

// Writes the list in the form that CopyRewards parses, such as "10,20" for 10 and 20, so an
// undefined key reads back as the present rewards.
std::string RewardsText() {
    std::vector<std::string> pieces;
    for (int coins : *Q::Rewards) pieces.push_back(std::to_string(coins));
    return Join(pieces, ",");
}

void CopyRewards(const char* key) {
    // Gathered in a local list first, so that a bad piece leaves the stored rewards as they were.
    std::vector<int> rewards;
    for (const std::string& piece : Split(Config::FetchString(key), ',')) {
        const std::optional<int> coins = ParseInt(piece);
        // The exception leaves the loop in TrySetValsOnce. Keys listed before "rewards" keep their
        // new values, while those after it, such as "more_games", aren't copied in this launch.
        if (!coins) throw BadValue("\"rewards\" is not a list of integers");
        rewards.push_back(*coins);
    }
    if (rewards.empty()) throw BadValue("\"rewards\" is empty");
    Q::Rewards = rewards;
}

void CopyLevelEndPromotions(const char* key) {
    Q::Ingame_multi_promo = Config::FetchString(key);
    // Told only after the new text is stored. Without an instance the text simply stays in the
    // setting.
    if (QelWispcaching::wisp) QelWispcaching::wisp->CheckForWisp();
}

void CopyMoreGames(const char* key) {
    Q::More_games = Config::FetchString(key);
    if (DynamicAlsoPlay::alsoPlay) DynamicAlsoPlay::alsoPlay->FetchAlsoPlay();
}

/// In the order of the copy.
std::vector<RemoteKey> RemoteKeys() {
    return {
        Into("interstitial_timer", Q::InterstitialTimer),
        {"DefaultCoins_balance", *Q::AdditionalGiveAwayCoins, CopyGiveAwayCoins},
        Into("color_slider_unlock_coins", Q::colorsliderunlock_coins),
        Into("latest_version", Q::LatestAppVersion),
        {"reward_interval", Q::RewardInterval * kSecondsPerHour, CopyRewardInterval},
        Into("wisp_frequency", Q::WispFrequency),
        ChapterCoins("UnlockExtreme_coins", GameMode::Extreme),
        ChapterCoins("UnlockFreeDrive_coins", GameMode::Open_World),
        ChapterXP("UnlockExtreme_XP", GameMode::Extreme),
        ChapterXP("UnlockFreeDrive_XP", GameMode::Open_World),
        Into("roadsigns_reward_coins", Q::RoadSignsCoinsReward),
        Into("roadsigns_penalty_coins", Q::RoadSignsCoinsPenalty),
        Into("traffic_signal_reward_coins", Q::TrafficSignalsCoinsReward),
        Into("traffic_signal_penalty_coins", Q::TrafficSignalsCoinsPenalty),
        Into("blinkers_reward_coins", Q::BlinkersCoinsReward),
        Into("blinkers_penalty_coins", Q::BlinkersCoinsPenalty),
        Into("seat_belt_reward_coins", Q::PutSeatBeltCoinsReward),
        Into("seat_belt_penalty_coins", Q::PutSeatBeltCoinsPenalty),
        Into("ingame_banner", Q::IsInGameBannerOn),
        Into("ingame_banner_night", Q::IsInGameBannerNight),
        Into("engine_start_reward_coins", Q::EngineStartReward),
        Into("IsInterstitialOn", Q::isInterstitialOn),
        Into("percent_2_star", Q::percent2_Star),
        Into("percent_3_star", Q::percent3_Star),
        Into("assetbundle_download_car_count", Q::AssetBundleDownloadCarCount),
        Into("is_ingame_doubledamage_on", Q::IsInGameDoubleDamageOn),
        Into("free_drive_unlock_video_count", Q::FreeDriveUnlockVideoCount),
        Into("interim_price_range", Q::InterimScreenCarPriceRange),
        Into("xp_upgrade_multiplier", Q::XPBonusMultiplier),
        Into("tarnhill_dynamic_level_data_url", Q::TarnhillLevelDataURL),
        Into("extreme_dynamic_level_data_url", Q::ExtremeLevelDataURL),
        Into("car_dynamic_data_url", Q::CarsDynamicDataURL),
        Into("avatar_dynamic_data_url", Q::AvatarsDynamicDataURL),
        Into("grace_plays", Q::Grace_plays),
        Into("grace_message", Q::Grace_plays_message),
        Into("unlock_on_retries", Q::DynamicRetryCount),
        Into("free_drive_star_respawn_time", Q::starRespawnTime),
        Into("free_drive_star_self_destruct_time", Q::starSelfDestructTime),
        Into("free_drive_coins", Q::FreeDriveCoinValue),
        Into("freedrive_start_coins", Q::freeDriveStartCoins),
        Into("freedrive_end_coins", Q::freeDriveEndCoins),
        {"rewards", RewardsText(), CopyRewards},
        Into("unlocking_car_unlock_colors", Q::isUnlockingCarUnlockColors),
        {"ingame_multi_promo", *Q::Ingame_multi_promo, CopyLevelEndPromotions},
        {"more_games", *Q::More_games, CopyMoreGames},
    };
}

}  // namespace

PerLaunch<Event<>> Config::OnFirebaseRemoteDataFetched;

int Config::FetchInt(const std::string& param) { return static_cast<int>(Online::RemoteSettings().GetInteger(param)); }

float Config::FetchFloat(const std::string& param) {
    return static_cast<float>(Online::RemoteSettings().GetNumber(param));
}

std::string Config::FetchString(const std::string& param) { return Online::RemoteSettings().GetText(param); }

void Config::OnCreate() { ClaimInstance(instance, *this); }

void Config::OnStart() {
    // Firebase may become ready after this component has gone, so the callback holds a Ref and
    // tests it before the call.
    FirebaseHelper::RunWhenReady([config = Ref(this)] {
        if (config) config->InitialiseRemoteConfig();
    });
    After(kPollSeconds, [this] { TrySetValsOnce(); });
}

void Config::InitialiseRemoteConfig() {
    try {
        std::map<std::string, RemoteSettingsService::Value> defaults;
        for (const RemoteKey& key : RemoteKeys()) defaults[key.name] = key.current;
        Online::RemoteSettings().SetDefaults(std::move(defaults));
        FetchValues();
    } catch (const std::exception& failure) {
        Log::Error("FIREBASE TEST --> Remote Config Error: {}", failure.what());
    }
    Log::Debug("FIREBASE TEST --> Remote Config complete");
    // Also reached after a caught exception. The copy happens later, in TrySetValsOnce, so a
    // listener still reads the earlier settings here.
    OnFirebaseRemoteDataFetched->Raise();
}

void Config::FetchValues() {
    Log::Debug("FIREBASE TEST --> Fetching...");
    // The lifetime is read at this moment; the answer that QelDynamic waits for affects this fetch
    // only if it has arrived by now.
    Online::RemoteSettings().Fetch(TimeSpan::FromSeconds(Q::RemoteConfigCacheSeconds),
                                   [config = Ref(this)](const auto& result) {
                                       if (config) config->FetchComplete(result);
                                   });
}

// Only Success sets `valsFetched`. Every other outcome just logs, leaves the settings alone and
// starts no new fetch.
void Config::FetchComplete(const RemoteSettingsService::FetchResult& result) {
    using enum RemoteSettingsService::Outcome;
    switch (result.outcome) {
        case Canceled:
            Log::Debug("FIREBASE TEST --> Fetch canceled.");
            break;
        case Error:
            Log::Debug("FIREBASE TEST --> Fetch encountered an error.");
            Log::Debug("FIREBASE TEST --> Fetch failed for unknown reason");
            break;
        case Throttled:
            Log::Debug("FIREBASE TEST --> Fetch throttled until {}", result.time.ToGeneral());
            break;
        case Pending:
            Log::Debug("FIREBASE TEST --> Latest Fetch call still pending.");
            break;
        case Success:
            Log::Debug("FIREBASE TEST --> Fetch completed successfully!");
            // Must come before the flag is set, because TrySetValsOnce takes the flag as leave to
            // read the fetched values.
            Online::RemoteSettings().ActivateFetched();
            Log::Debug("FIREBASE TEST --> Remote data loaded and ready (last fetch time {}).", result.time.ToGeneral());
            valsFetched = true;
            break;
    }
    Log::Debug("FIREBASE TEST --> Remoteconfig copy values start");
}

// Schedules itself again each second until the flag is set, and goes on doing so if the fetch
// doesn't succeed. Once it has copied it schedules nothing more, which keeps the copy to a single
// run.
void Config::TrySetValsOnce() {
    if (!valsFetched) {
        After(kPollSeconds, [this] { TrySetValsOnce(); });
        return;
    }
    // Set before the copy starts, so it is also true when a bad value cuts the copy short.
    valsSet = true;
    try {
        for (const RemoteKey& key : RemoteKeys()) key.copy(key.name);
        Log::Debug("FIREBASE TEST --> Remoteconfig copy values end");
    } catch (const BadValue& failure) {
        Log::Warning("The remote settings were copied only in part: {}", failure.what());
    }
}

}  // namespace tarnhill
