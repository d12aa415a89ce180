/*
 * Serves remote configurations to a launching game and checks which settings take them over. SetUp
 * gives fetches a cache time of 0, so that each LaunchWith asks for the configuration again, and
 * LaunchWith returns once it has been dealt with. Tests that launch twice show what outlasts a
 * launch and what a failed or unusable reply leaves alone. The tables of key pairs serve both to
 * fill the document and to check the result, so a new key needs adding in one place.
 */
#include "engine/storage/Prefs.h"
#include "framework/core/GameManager.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "playtest/BootedTest.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;
using KeyPair = std::pair<const char*, const char*>;

// Each remote key with the stored key in which it must end up.
constexpr KeyPair kIntegers[] = {
    {"interstitial_timer", "InterstitialTimer"},
    {"DefaultCoins_balance", "AdditionalGiveAwayCoins"},
    {"color_slider_unlock_coins", "colorsliderunlock_coins"},
    {"wisp_frequency", "WispFrequency"},
    {"UnlockExtreme_coins", "unlock_chapter_coins_Extreme"},
    {"UnlockFreeDrive_coins", "unlock_chapter_coins_Open_World"},
    {"UnlockExtreme_XP", "unlock_chapter_XP_Extreme"},
    {"UnlockFreeDrive_XP", "unlock_chapter_XP_Open_World"},
    {"roadsigns_reward_coins", "RoadSignsCoinsReward"},
    {"roadsigns_penalty_coins", "RoadSignsCoinsPenalty"},
    {"traffic_signal_reward_coins", "TrafficSignalsCoinsReward"},
    {"traffic_signal_penalty_coins", "TrafficSignalsCoinsPenalty"},
    {"blinkers_reward_coins", "BlinkersCoinsReward"},
    {"blinkers_penalty_coins", "BlinkersCoinsPenalty"},
    {"seat_belt_reward_coins", "PutSeatBeltCoinsReward"},
    {"seat_belt_penalty_coins", "PutSeatBeltCoinsPenalty"},
    {"ingame_banner", "IsInGameBannerOn"},
    {"ingame_banner_night", "IsInGameBannerNight"},
    {"engine_start_reward_coins", "EngineStartReward"},
    {"IsInterstitialOn", "isInterstitialOn"},
    {"percent_2_star", "percent2"},
    {"percent_3_star", "percent3"},
    {"assetbundle_download_car_count", "AssetBundleDownloadCarCount"},
    {"is_ingame_doubledamage_on", "IsInGameDoubleDamageOn"},
    {"free_drive_unlock_video_count", "FreeDriveUnlockVideoCount"},
    {"interim_price_range", "InterimScreenCarPriceRange"},
    {"grace_plays", "Grace_plays"},
    {"unlock_on_retries", "DynamicRetryCount"},
    {"free_drive_star_respawn_time", "starRespawnTime"},
    {"free_drive_star_self_destruct_time", "starSelfDestructTime"},
    {"free_drive_coins", "FreeDriveCoinValue"},
    {"freedrive_start_coins", "freeDriveStartCoins"},
    {"freedrive_end_coins", "freeDriveEndCoins"},
    {"unlocking_car_unlock_colors", "isUnlockingCarUnlockColors"},
};
// Kept apart from the integers because these are stored and read back as texts.
constexpr KeyPair kTexts[] = {
    {"tarnhill_dynamic_level_data_url", "TarnhillLevelDataURL"},
    {"extreme_dynamic_level_data_url", "ExtremeLevelDataURL"},
    {"car_dynamic_data_url", "CarsDynamicDataURL"},
    {"avatar_dynamic_data_url", "AvatarsDynamicDataURL"},
    {"grace_message", "Grace_plays_message"},
};

class RemoteSettingsTest : public BootedTest {
protected:
    // Runs before the first launch, as the address of the server and the cache time have to be
    // known by then. The time is sent as a text here and as a number in a later test; both forms
    // are accepted.
    void SetUp() override {
        UseServer(server);
        server.Serve("/games/init", {R"({"result": {"extras": {"remote_config_cache_seconds": "0"}}})"});
    }

    // The reply has to be in place before the services start, and settling lets the fetch end
    // before a test looks at the settings.
    void LaunchWith(LoopbackServer::Reply reply) {
        server.Serve("/remote_config.json", std::move(reply));
        StartServices();
        Settle();
    }

    LoopbackServer server;
};

TEST_F(RemoteSettingsTest, EveryKeyReachesItsSettingAndAFailedFetchChangesNone) {
    Json values = *Json::Parse(R"({"latest_version": 2.5, "reward_interval": 7200, "xp_upgrade_multiplier": "1.5",
        "rewards": "50,60", "ingame_multi_promo": {"1": 1}, "more_games": "{}"})");
    int number = 100;
    // Gives the keys different values, 101 to 134 in the order of the table, so that a value
    // copied to the wrong setting is noticed.
    for (const auto& [remote, stored] : kIntegers) values.Set(remote, ++number);
    for (const auto& [remote, stored] : kTexts) values.Set(remote, std::string("/") + remote);
    // 34 integers, 5 texts and the 6 values above. A key listed twice would overwrite itself and
    // lower the count.
    ASSERT_EQ(values.Count(), 45);
    // Used after the launch that takes the values. It reads most of them from the preferences,
    // which shows that they were stored and not just held in memory.
    const auto expectStored = [&] {
        for (const auto& [remote, stored] : kIntegers)
            EXPECT_EQ(Prefs::GetInt(stored), values[remote].AsInt()) << remote;
        for (const auto& [remote, stored] : kTexts) EXPECT_EQ(Prefs::GetString(stored), values[remote].AsString());
        EXPECT_EQ(*Q::LatestAppVersion, 2.5f);
        // The interval is sent in seconds and kept in hours: 7200 / 3600 = 2.
        EXPECT_EQ(*Q::RewardInterval, 2);
        EXPECT_EQ(*Q::XPBonusMultiplier, 1.5f);
    };

    LaunchWith({values.Dump()});
    expectStored();
    EXPECT_EQ(*Q::Rewards, (std::vector{50, 60}));
    EXPECT_EQ(*Q::Ingame_multi_promo, R"({"1":1})");
    EXPECT_EQ(*Q::More_games, "{}");
    // The second integer, DefaultCoins_balance, is 102 and is paid out to the player as well as
    // stored.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 102);
    const auto& extreme = dynamic_cast<OxaChapter&>(*Vantrel::GameManager::Instance()->Worlds().GetItem(2));
    // The unlock prices come from the fifth and seventh integers and have reached the chapter
    // object itself.
    EXPECT_EQ(extreme.ValueToUnlock, 105);
    EXPECT_EQ(extreme.XPValueToUnlock, 107);

    // The body is usable, so the status alone has to stop it. The stored value stays at 127, while
    // the list of rewards returns to its five built-in entries.
    LaunchWith({R"({"grace_plays": 1})", 500});
    EXPECT_EQ(*Q::Grace_plays, values["grace_plays"].AsInt());
    EXPECT_EQ(*Q::RewardInterval, 2);
    EXPECT_EQ(Q::Rewards->size(), 5u) << "it lasts for one launch";
}

TEST_F(RemoteSettingsTest, UnusableValuesLeaveTheirSettings) {
    LaunchWith({R"({"DefaultCoins_balance": 50})"});
    // Empties the purse, so that a second payment would show.
    ScoreManager::SetCoinBalance(0);
    // Besides the list, two more values are of the wrong kind: a word for a percentage and an
    // array for a number. Each leaves its own setting and does not hinder free_drive_coins.
    LaunchWith({R"({"DefaultCoins_balance": 10, "percent_2_star": "half", "grace_plays": [1], "free_drive_coins": 9,
        "rewards": "1,two", "unlocking_car_unlock_colors": 1})"});
    // A give-away of 10 after one of 50 neither replaces the stored amount nor pays anything.
    EXPECT_EQ(*Q::AdditionalGiveAwayCoins, 50);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_EQ(*Q::percent2_Star, 50);
    EXPECT_EQ(*Q::Grace_plays, 3);
    EXPECT_EQ(*Q::RewardInterval, 15);
    EXPECT_EQ(*Q::FreeDriveCoinValue, 9);
    EXPECT_EQ(Q::Rewards->size(), 5u);
    // The value 1 was sent and is usable, but this key is copied after the rewards, where the copy
    // stopped. FreeDriveCoinValue comes before them and did change.
    EXPECT_EQ(*Q::isUnlockingCarUnlockColors, 0) << "a bad list ends the copy";
}

TEST_F(RemoteSettingsTest, ADoubleFineDuringTheFetchIsNotStored) {
    server.Serve("/remote_config.json", {"{}"});
    StartServices();
    // Set between the launch and the end of its fetch, because the settings are stored when the
    // fetch completes. The reply names no fine, so the ordinary 20 has to remain.
    Q::isDoubleFine = true;
    Settle();
    EXPECT_EQ(Prefs::GetInt("RoadSignsCoinsPenalty"), 20);
}

TEST_F(RemoteSettingsTest, TheInitDataSetsHowLongAFetchLasts) {
    server.Serve("/games/init", {R"({"result": {"extras": {"remote_config_cache_seconds": 3600}}})"});
    LaunchWith({R"({"grace_plays": 7})"});
    // Half a second is not a whole number and is refused. Had it been cut to 0, the second launch
    // would have fetched the 8; with 3600 still in force, the configuration of the first launch
    // holds.
    server.Serve("/games/init", {R"({"result": {"extras": {"remote_config_cache_seconds": 0.5}}})"});
    LaunchWith({R"({"grace_plays": 8})"});
    EXPECT_EQ(*Q::RemoteConfigCacheSeconds, 3600);
    EXPECT_EQ(*Q::Grace_plays, 7);
}

}  // namespace
}  // namespace tarnhill
