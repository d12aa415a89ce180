#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"
#include "game/state/GameEnums.h"
#include "game/state/Setting.h"

namespace tarnhill {

/// What the game remembers between launches (the `Setting`s) and for one launch (the `PerLaunch` values). Both read
/// and assign like variables; `*value` reads where no implicit conversion happens, as in a format argument.
/// Keys and value forms are a persisted format: they never change, irregular spellings included.
class QelGameConstants : public Component {
public:
    static constexpr const char* DefaultCar = "UA_TN_MUS_001";
    static constexpr const char* DefaultAvatar1 = "Character_GothFemale_01";
    static constexpr const char* DefaultAvatar2 = "Character_Son_01";
    static constexpr int DefaultCoinBalance = 0;
    static constexpr float XPMultiplier = 0.1f;  ///< XP for one star.
    /// Steering factors, indexed by `tiltSensitivity`.
    static constexpr std::array sensitivity{0.4f, 0.5f, 0.6f, 0.8f, 0.9f, 1.0f, 1.2f, 1.4f, 1.8f, 2.0f, 2.2f};
    static constexpr bool CheatModeEnabled = false;

    // Achievements of the games service.
    static constexpr const char* ACH_Novice = "achievement_novice";
    static constexpr const char* ACH_Skilled = "achievement_skilled";
    static constexpr const char* ACH_Seasoned = "achievement_seasoned";
    static constexpr const char* ACH_Proficient = "achievement_proficient";
    static constexpr const char* ACH_Advanced = "achievement_advanced";
    static constexpr const char* ACH_Expert = "achievement_expert";
    static constexpr const char* ACH_Extreme = "achievement_extreme";
    static constexpr const char* ACH_Experience_gained = "achievement_experience_gained";
    static constexpr const char* ACH_Blueprint_collector = "achievement_blueprint_collector";
    static constexpr const char* ACH_SafetyFirst = "achievement_safety_first";
    static constexpr const char* ACH_ProDriver = "achievement_pro_driver";
    static constexpr const char* ACH_CarCollector = "achievement_car_collector";
    static constexpr const char* ACH_Licenseholder = "achievement_license_holder";

    // Progress.
    static const ComputedSetting<GameMode> gameMode;  ///< The selected chapter.
    static constexpr Setting<GameMode> gameModePlayed{"gameModePlayed", GameMode::Tarnhill};
    static constexpr Setting<TARNHILLDIFFICULTY> difficultyPlayed{"difficultyPlayed", TARNHILLDIFFICULTY::NOVICE};
    static constexpr Setting<int> LastPlayedLevelNo{"LastPlayedLevelNo", 0};  ///< Within its chapter.
    static constexpr Setting<MENUSTATE> MainMenuState{"MainMenuState", MENUSTATE::Tarnhill_Menu};
    static constexpr Setting<int> GamePlayCounter{"GamePlayCounter", 0};  ///< Levels started.
    static constexpr Setting<int> SessionCounter{"SessionCounter", 0};    ///< Launches.
    static constexpr Setting<int> ConsecutiveDay{"ConsecutiveDay", 0};
    static constexpr Setting<int> LostLevelCount{"LostLevelCount", -1, Flush::Later};
    static const ComputedSetting<int> FreeDriveUnlockVideoCounter;  ///< Videos still to watch.
    static constexpr Setting<int> RemainingLevelsToShow{"RemainingLevelsToShow", 3};
    static constexpr Setting<int> ShowFreeGiftOnGameOver{"ShowFreeGiftOnGameOver", 1};
    static constexpr Setting<float> LoadingZoneDuration{"LoadingDuration", 5};  ///< Seconds.
    static constexpr Setting<bool> isNewUser{"isNewUser", false};

    // Stars and XP.
    static constexpr Setting<int> totalStarCount{"totalStarCount", 0};
    static const ComputedSetting<int> totalXPCount;  ///< The XP level, mirrored into the player item.
    static constexpr Setting<float> previousXPFloat{"previousXPFloat", 0};  ///< The XP bar's last fill.
    static constexpr Setting<float> previousXP{"previousXP", 0};
    static constexpr Setting<int> previousXPInterimInt{"previousXPInterimInt", 0};

    // Tallies for analytics. The balances themselves belong to `ScoreManager`.
    static constexpr NonNegativeSetting CoinsEarned{"CoinsEarned", 0};
    static constexpr NonNegativeSetting CoinsSpent{"CoinsSpent", 0};
    static constexpr NonNegativeSetting CoinsSpentOnCars{"CoinsSpentOnCars", 0};
    static constexpr NonNegativeSetting CoinsSpentOnChapter{"CoinsSpentOnChapter", 0};
    static constexpr NonNegativeSetting TotalBlueprintsEarned{"TotalBlueprintsEarned", 0};
    static constexpr NonNegativeSetting TotalKeysEarned{"TotalKeysEarned", 0};

    // Car, avatar, instructor and garage.
    static const ComputedSetting<std::string> CurrentCar;
    static const ComputedSetting<std::string> CurrentAvatar;
    static const ComputedSetting<std::string> CurrentCarCategory;  ///< Writing it raises `OnCarCategoryChanged`.
    static constexpr Setting<int> Last_Current_Index{"Last_Current_Index", 30};
    static constexpr Setting<bool> CarUnlockBlip{"CarUnlockBlip", false};
    static constexpr Setting<int> CarUnlockPopUpNumber{"CarUnlockPopUpNumber", 0};
    static constexpr ArraySetting<bool> isCarUnlockPopUpShown{"isCarUnlockPopUpShown", 39};
    static constexpr ArraySetting<int> CarWithinRangePopupShownForCar{"CarWithinRangePopupShownForCar", 49};
    static constexpr Setting<bool> IsColorPickerPurchased{"IsColorPickerPurchased", false};
    static constexpr Setting<bool> PinkVorraAfterSlider{"PinkVorraAfterSlider", false};
    static constexpr Setting<int> DownloadingTextCount{"DownloadingTextCount", 0};
    static constexpr Setting<int> NoOFAdsWatched{"NoOFAdsWatched", 0};
    static constexpr NonNegativeSetting SelectedInstructorGroup{"SelectedInstructorGroup", -1};
    static constexpr Setting<std::string> SelectedInstructorMood{"SelectedInstructorMood", "Happy"};

    // Controls, sound and language.
    static constexpr Setting<ControlType> CurrentControlType{"CurrentControl", ControlType::STEERING};
    static constexpr Setting<DrivingType> CurrentDrivingType{"CurrentDrivingType", DrivingType::LEFTHAND};
    static constexpr Setting<bool> IsManualTransmission{"IsManualTransmission", false};
    static constexpr Setting<bool> ControlsFlipped{"ControlsFlipped", false};
    static constexpr Setting<bool> ABSOn{"ABSOn", true};
    static const ComputedSetting<int> tiltSensitivity;  ///< The current car's index into `sensitivity`.
    static constexpr Setting<float> EngineVolume{"EngineVolume", 0.5f};  ///< Decibels.
    static constexpr Setting<float> MasterVolume{"MasterVolume", 0.5f};  ///< Decibels.
    static constexpr Setting<std::string> SelectedLanguage{"SelectedLanguage", "English"};
    static constexpr Setting<bool> hasOverriddenLanguage{"hasOverriddenLanguage", false};

    // Rating, update and consent prompts.
    static constexpr Setting<int> RateUs_3_StarCountDay_1{"RateUs_3_StarCountDay_1", 0};
    static constexpr Setting<int> RateUs_3_StarCountDay_2{"RateUs_3_StarCountDay_2", 0};
    static constexpr Setting<int> RateUs_3_StarCountDay_3{"RateUs_3_StarCountDay_3", 0};
    static constexpr Setting<bool> RateUs_3_StarPopupShownDay_1{"RateUs_3_StarPopupShownDay_1", false};
    static constexpr Setting<bool> RateUs_3_StarPopupShownDay_2{"RateUs_3_StarPopupShownDay_2", false};
    static constexpr Setting<bool> RateUs_3_StarPopupShownDay_3{"RateUs_3_StarPopupShownDay_3", false};
    static constexpr Setting<int> RateUsGameWinCounter{"RateUsGameWinCounter", 0};
    static constexpr Setting<int> RateUsPopupCount{"RateUsPopupCount", 0};
    static constexpr Setting<bool> RateUsDone{"RateUsDone", false};
    static constexpr Setting<int> TimesUpdatePopupShown{"TimesUpdatePopupShown", 0};
    static constexpr Setting<float> oldAppVersion{"oldAppVersion", 0};
    static constexpr Setting<bool> QelGDPRPopupShown{"QelGDPRPopupShown", false};
    static constexpr Setting<bool> AdsGDPRConsentDone{"AdsGDPRConsentDone", true};

    // Advert counters.
    static constexpr Setting<int> fb_watched_video{"fb_watched_video", 0};
    static constexpr Setting<int> fb_reardedimpression{"fb_reardedimpression", 0};
    static constexpr Setting<int> fb_interstitial_impression{"fb_interstitial_impression", 0};
    static constexpr Setting<int> rewardSystemResetVideoCounter{"rewardSystemResetVideoCounter", 0};

    // Versions of the stored tables.
    static constexpr Setting<float> dynamicVersionTarnhill{"dynamicVersionTarnhill", 0};
    static constexpr Setting<float> dynamicVersionExtreme{"dynamicVersionExtreme", 0};
    static constexpr Setting<float> dynamicVersionDynamicCars{"dynamicVersionDynamicCars", 0};
    static constexpr Setting<float> dynamicVersionDynamicAvatars{"dynamicVersionDynamicAvatars", 0};
    static constexpr Setting<int> RemoteConfigCacheSeconds{"RemoteConfigCacheSeconds", 30};

    // Settings that the remote configuration replaces.
    static constexpr Setting<int> InterstitialTimer{"InterstitialTimer", 60};  ///< Seconds.
    static constexpr Setting<int> isInterstitialOn{"isInterstitialOn", 1};
    static constexpr Setting<int> IsInGameBannerOn{"IsInGameBannerOn", 1};
    static constexpr Setting<int> IsInGameBannerNight{"IsInGameBannerNight", 1};
    static constexpr Setting<int> WispFrequency{"WispFrequency", -1};  ///< Plays; 0 or less is never.
    static constexpr Setting<int> AdditionalGiveAwayCoins{"AdditionalGiveAwayCoins", 0};
    static constexpr Setting<int> colorsliderunlock_coins{"colorsliderunlock_coins", 25000};
    static constexpr Setting<int> RoadSignsCoinsReward{"RoadSignsCoinsReward", 20};
    static constexpr FineSetting RoadSignsCoinsPenalty{"RoadSignsCoinsPenalty", 20};
    static constexpr Setting<int> TrafficSignalsCoinsReward{"TrafficSignalsCoinsReward", 20};
    static constexpr FineSetting TrafficSignalsCoinsPenalty{"TrafficSignalsCoinsPenalty", 20};
    static constexpr Setting<int> BlinkersCoinsReward{"BlinkersCoinsReward", 20};
    static constexpr FineSetting BlinkersCoinsPenalty{"BlinkersCoinsPenalty", 20};
    static constexpr Setting<int> PutSeatBeltCoinsReward{"PutSeatBeltCoinsReward", 20};
    static constexpr Setting<int> PutSeatBeltCoinsPenalty{"PutSeatBeltCoinsPenalty", 20};
    static constexpr Setting<int> EngineStartReward{"EngineStartReward", 20};
    static constexpr Setting<int> percent2_Star{"percent2", 50};
    static constexpr Setting<int> percent3_Star{"percent3", 75};
    static constexpr Setting<int> IsInGameDoubleDamageOn{"IsInGameDoubleDamageOn", 1};
    static constexpr Setting<int> AssetBundleDownloadCarCount{"AssetBundleDownloadCarCount", 5};
    static constexpr Setting<int> FreeDriveUnlockVideoCount{"FreeDriveUnlockVideoCount", 40};
    static constexpr Setting<int> InterimScreenCarPriceRange{"InterimScreenCarPriceRange", 5000, Flush::Later};
    static constexpr Setting<float> XPBonusMultiplier{"XPBonusMultiplier", 1.25f};
    static constexpr Setting<float> RewardInterval{"RewardInterval", 15};  ///< Hours.
    static constexpr Setting<float> LatestAppVersion{"LatestAppVersion", 0};
    static constexpr Setting<int> Grace_plays{"Grace_plays", 3};  ///< Levels playable offline.
    static constexpr Setting<std::string> Grace_plays_message{"Grace_plays_message",
                                                              "Please switch on your internet to continue playing"};
    static constexpr Setting<int> DynamicRetryCount{"DynamicRetryCount", 2, Flush::Later};  ///< -1 is never.
    static constexpr Setting<int> starRespawnTime{"starRespawnTime", 4};                    ///< Seconds.
    static constexpr Setting<int> starSelfDestructTime{"starSelfDestructTime", 30};         ///< Seconds.
    static constexpr Setting<int> FreeDriveCoinValue{"FreeDriveCoinValue", 5};
    static constexpr Setting<int> freeDriveStartCoins{"freeDriveStartCoins", 5};
    static constexpr Setting<int> freeDriveEndCoins{"freeDriveEndCoins", 75};  ///< Exclusive.
    static constexpr Setting<int> isUnlockingCarUnlockColors{"isUnlockingCarUnlockColors", 0};
    static constexpr AddressSetting TarnhillLevelDataURL{"TarnhillLevelDataURL"};
    static constexpr AddressSetting ExtremeLevelDataURL{"ExtremeLevelDataURL"};
    static constexpr AddressSetting CarsDynamicDataURL{"CarsDynamicDataURL"};
    static constexpr AddressSetting AvatarsDynamicDataURL{"AvatarsDynamicDataURL"};

    // Reserved: they keep their names in the store.
    static constexpr Setting<int> Pause_Interstitial_Timer{"Pause_Interstitial_Timer", 120};  ///< Seconds.
    static constexpr Setting<int> noOfAdsWatchedToDoubleCoins{"noOfAdsWatchedToDoubleCoins", 0};
    static constexpr Setting<int> fb_unlock_car{"fb_unlock_car", 0};
    static constexpr Setting<int> ShowFreeGiftOnInterim{"ShowFreeGiftOnInterim", 1};
    static constexpr Setting<int> RewardVideo_Coins{"RewardVideo_Coins", 100};
    static constexpr ArraySetting<bool> DayDailyRewardCollected{"DayDailyRewardCollected", 30};

    // Keys, and the fixed parts of keys that carry a name.
    static constexpr const char* KEY_COINBALANCE = "coinbalance";
    static constexpr const char* KEY_BLUEPRINTBALANCE = "blueprintbalance";
    static constexpr const char* KEY_KEYSBALANCE = "keybalance";
    static constexpr const char* KEY_ISCARUNLOCKED = "CarIsUnlock_";
    static constexpr const char* KEY_ISAVATARUNLOCKED = "AvatarUnlocked_";
    static constexpr const char* KEY_ISCOLORUNLOCKED = "_colorUnlocked_";
    static constexpr const char* KEY_ISCHAPTERUNLOCKED = "isChapterUnlocked_";
    static constexpr const char* KEY_ISDIFFICULTYUNLOCKED = "isdifficultyunlocked_";
    static constexpr const char* KEY_CHAPTERUNLOCKCOINS = "unlock_chapter_coins_";
    static constexpr const char* KEY_CHAPTERUNLOCKXP = "unlock_chapter_XP_";
    static constexpr const char* KEY_CHAPTERUNLOCKPOPUPSHOWN = "unlock_chapterpopup_shown";

    // The settings under those keys.
    static KeyedSetting<bool> CarUnlocked(const std::string& carName);
    static KeyedSetting<bool> AvatarUnlocked(const std::string& avatarName);
    static KeyedSetting<bool> ColorUnlocked(const std::string& carName, int slot);  ///< Slots 1 to 4.
    static KeyedSetting<bool> ChapterUnlocked(GameMode mode);
    static KeyedSetting<bool> DifficultyUnlocked(TARNHILLDIFFICULTY difficulty);
    static KeyedSetting<int> ChapterUnlockCoins(GameMode mode);
    static KeyedSetting<int> ChapterUnlockXP(GameMode mode);
    static KeyedSetting<bool> ChapterUnlockPopupShown(GameMode mode);

    // Scenes and navigation.
    static PerLaunch<std::string> LevelSceneToLoad;  ///< The scene that the loading screen adds to the city.
    static PerLaunch<std::string> CurrentScene;
    static PerLaunch<std::string> PreviousScene;        ///< Where back buttons return to.
    static PerLaunch<StorePreference> storepreference;  ///< The shop tab to open.
    static PerLaunch<std::string> prevgameMode;         ///< The selected world's number when `gameMode` last changed.

    // The level being played.
    static PerLaunch<int> rewardedCoinsEarned;   ///< Paid for the stars.
    static PerLaunch<int> RoadsignsCoinsEarned;  ///< Paid for rules followed.
    static PerLaunch<int> BluePrintsEarned;
    static PerLaunch<int> totallevelCoinsDeducted;  ///< Penalties, for analytics only: no coins are taken.
    static PerLaunch<int> reviveVideoWatched;
    static PerLaunch<int> currentStarCount;
    static PerLaunch<int> ExtraEarnings;  ///< The earnings multiplier's bonus.
    static PerLaunch<int> bonusCoinsEarned;
    static PerLaunch<float> XPEarned;
    static PerLaunch<int> XPLevelBonus;  ///< Coins for an XP level-up.
    static PerLaunch<int> totallevelCoinsEarnedAfterAllBonus;
    static PerLaunch<int> interimDoubleCoinsEarned;
    static PerLaunch<int> rewardSystemCoinsEarned;
    /// Rules broken in the level being played; it changes only through the level's `CountBrokenRule` and
    /// `ForgetBrokenRules`, so that the stars and the end screen count what the rules reported.
    static PerLaunch<int> noOfRulesNotFollowed;
    static PerLaunch<bool> Level_win_lose;  ///< True for a win.
    static PerLaunch<bool> gameOverByPedestrian;
    static PerLaunch<bool> gameOverByTrains;
    static PerLaunch<bool> isDoubleFine;                ///< The car is in a double-fine zone.
    static PerLaunch<DateTime> levelStartTime;          ///< Local time.
    static PerLaunch<DateTime> level_1TapTime;          ///< Local time.
    static PerLaunch<std::string> PreviousSelectedCar;  ///< The player's own car while a lesson lends another.
    static PerLaunch<std::string> levelFromSource;
    static PerLaunch<bool> isReplay;
    static PerLaunch<std::string> replayComingFrom;

    // What the next rewarded video is for. Raise exactly one before `QelAdHelper::ShowRewardedVideo`.
    static PerLaunch<bool> isWatchVideoforFreeDriveUnlock;
    static PerLaunch<bool> isWatchVideoForInterimDoubleCoin;
    static PerLaunch<bool> isWatchVideoForRewardScreen;
    static PerLaunch<bool> isWatchVideoForRewardDoubleCoin;
    static PerLaunch<bool> isWatchVideoForCarUnlock;
    static PerLaunch<bool> isWatchVideoForCarColorUnlock;
    static PerLaunch<bool> isWatchVideoForAvatarUnlock;
    static PerLaunch<bool> isWatchReviveVideo;

    // Markers of this launch.
    static PerLaunch<bool> isLevelDynamicDataLoaded;
    static PerLaunch<bool> isCarsDynamicDataLoaded;
    static PerLaunch<bool> isAvatarDynamicDataLoaded;
    static PerLaunch<bool> isInterstitialLoaded;
    static PerLaunch<bool> isInterstitialRequested;
    static PerLaunch<bool> isIntroXPAnimPlayed;
    static PerLaunch<bool> isAssetBundleCars;  ///< The catalogue has a package car.
    static PerLaunch<bool> stopAutoDownload;
    static PerLaunch<bool> isCacheingFromGarage;  ///< The garage, not the level, gets the next loaded car.
    static PerLaunch<bool> isGarageGreeting;
    static PerLaunch<bool> HasBeenAskedToLogin;
    static PerLaunch<bool> noInternetPopupShown;
    static PerLaunch<bool> isPNSURLOpened;
    static PerLaunch<bool> isPhoneX;  ///< The screen is at least twice as long as it is wide.
    static PerLaunch<bool> RewardsOpen;
    static PerLaunch<Vec2> ScreenRes;  ///< Pixels, at start-up.
    static PerLaunch<std::string> garageSource;
    static PerLaunch<std::string> rewardsystemClickedFrom;
    static PerLaunch<std::string> currentLanguage;
    static PerLaunch<std::string> advertisingID;
    static PerLaunch<std::string> advertising_ID;  ///< The advert layer's copy.

    // Remote settings that last only for the launch.
    static PerLaunch<std::vector<int>> Rewards;                    ///< Coins in the free-gift boxes.
    static const ComputedSetting<std::string> Ingame_multi_promo;  ///< JSON: the level-end promotions.
    static const ComputedSetting<std::string> More_games;          ///< JSON: the more-games slots.

    static int totallevelCoinsEarned() { return *rewardedCoinsEarned + *bonusCoinsEarned; }
    static int totallevelCoinsEarnedMultiplied() { return totallevelCoinsEarned() + *ExtraEarnings; }
    static int GetDoubleCoinAmount(int coinsWon) { return coinsWon; }

    /// Opens palette slots 1 to 3. The default car is left out unless `isUnlockingCarUnlockColors` is set.
    static void UnlockCarColors(const std::string& carName);
    static void SaveColor(const std::string& key, Color color);
    /// Black when nothing readable is stored.
    static Color GetSaveColor(const std::string& key);
    static bool CheckColor(const std::string& key);

    /// Books a spend against the earned tally and names its source for analytics: "EARNED" or "BOUGHT".
    static std::string IsCoinsBought(int amount);
    static std::string IsBlueprintsBought(int amount);
    static std::string IsKeysBought(int amount);

    static SkillLevel SkillLevelOf(int xpLevel);
    static SkillLevel skillLevel() { return SkillLevelOf(totalXPCount); }

    /// The name of `CurrentCar`'s category.
    static std::string GetCarCategoryForGarage();
    /// The open garage listens to this.
    static Event<VehicleCategory>& OnCarCategoryChanged();
    /// The player has earned the achievement of this id. The state can't reach the games service, so it raises this
    /// and the services pass it on; the rooms above call the games service themselves.
    static Event<const std::string&>& OnAchievementEarned();

    /// The selected level's place in the selected world, from 1.
    static int CurrentLevelNumber();
    /// The selected world's number.
    static std::string GetCurrentChapterName();
    static std::string GetCurrentChapterFormattedString();
    /// `GamePlayCounter` in bands of ten: "10" to "60", then "61+".
    static std::string GetGameplays();
    static std::string GetCurrentDate();
    static int Pause_Interstital_Timer_Minutes() { return Pause_Interstitial_Timer / 60; }
    static bool DailyRewardAvailable();
    static std::string GetDailyReward(int /*day*/) { return {}; }
    static std::string GetDailyRewardAlternate(int /*day*/) { return {}; }

    static float ApplicationVersion();
    /// The quality tier, 0 to 2, that the device's memory allows.
    static int QLevel();
    static bool UseLowRes();

    /// Addresses from the service settings.
    static std::string dynamicDataLink();
    static std::string RateUsLink();

    bool limitTracking = false;

private:
    void OnStart() override;
};

}  // namespace tarnhill
