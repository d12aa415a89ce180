// The values of `QelGameConstants` that last for one launch.
#include "game/state/QelGameConstants.h"

namespace tarnhill {

// Each static member declared in the header needs exactly one definition, or the program won't
// link. A new per-launch value therefore needs a line here as well, with its start value if it has
// one.
PerLaunch<std::string> QelGameConstants::LevelSceneToLoad{"Level_1"};
PerLaunch<std::string> QelGameConstants::CurrentScene;
PerLaunch<std::string> QelGameConstants::PreviousScene;
PerLaunch<StorePreference> QelGameConstants::storepreference{StorePreference::COINS};
// This name stands only until `gameMode` is first assigned; from then on the value is a world
// number as text, such as "1".
PerLaunch<std::string> QelGameConstants::prevgameMode{"Tarnhill"};

// Half of `totallevelCoinsEarned`, which adds `bonusCoinsEarned`; `RoadsignsCoinsEarned` is in
// neither total.
PerLaunch<int> QelGameConstants::rewardedCoinsEarned;
PerLaunch<int> QelGameConstants::RoadsignsCoinsEarned;
PerLaunch<int> QelGameConstants::BluePrintsEarned;
PerLaunch<int> QelGameConstants::totallevelCoinsDeducted;
PerLaunch<int> QelGameConstants::reviveVideoWatched;
PerLaunch<int> QelGameConstants::currentStarCount;
// Joins only the multiplied total: 100 rewarded, 20 bonus and 30 extra make 120 without it and 150
// with it.
PerLaunch<int> QelGameConstants::ExtraEarnings;
PerLaunch<int> QelGameConstants::bonusCoinsEarned;
// A float because one star is worth 0.1: three stars make 0.3, which an int would cut to 0.
PerLaunch<float> QelGameConstants::XPEarned;
PerLaunch<int> QelGameConstants::XPLevelBonus;
PerLaunch<int> QelGameConstants::totallevelCoinsEarnedAfterAllBonus;
PerLaunch<int> QelGameConstants::interimDoubleCoinsEarned;
PerLaunch<int> QelGameConstants::rewardSystemCoinsEarned;
PerLaunch<int> QelGameConstants::noOfRulesNotFollowed;
PerLaunch<bool> QelGameConstants::Level_win_lose;
PerLaunch<bool> QelGameConstants::gameOverByPedestrian;
PerLaunch<bool> QelGameConstants::gameOverByTrains;
PerLaunch<bool> QelGameConstants::isDoubleFine;
PerLaunch<DateTime> QelGameConstants::levelStartTime;
PerLaunch<DateTime> QelGameConstants::level_1TapTime;
PerLaunch<std::string> QelGameConstants::PreviousSelectedCar;
PerLaunch<std::string> QelGameConstants::levelFromSource;
PerLaunch<bool> QelGameConstants::isReplay;
PerLaunch<std::string> QelGameConstants::replayComingFrom;

// Eight separate flags: the type doesn't stop two from being up at once, so the code that raises
// one must see that the others are down.
PerLaunch<bool> QelGameConstants::isWatchVideoforFreeDriveUnlock;
PerLaunch<bool> QelGameConstants::isWatchVideoForInterimDoubleCoin;
PerLaunch<bool> QelGameConstants::isWatchVideoForRewardScreen;
PerLaunch<bool> QelGameConstants::isWatchVideoForRewardDoubleCoin;
PerLaunch<bool> QelGameConstants::isWatchVideoForCarUnlock;
PerLaunch<bool> QelGameConstants::isWatchVideoForCarColorUnlock;
PerLaunch<bool> QelGameConstants::isWatchVideoForAvatarUnlock;
PerLaunch<bool> QelGameConstants::isWatchReviveVideo;

PerLaunch<bool> QelGameConstants::isLevelDynamicDataLoaded;
PerLaunch<bool> QelGameConstants::isCarsDynamicDataLoaded;
PerLaunch<bool> QelGameConstants::isAvatarDynamicDataLoaded;
PerLaunch<bool> QelGameConstants::isInterstitialLoaded;
PerLaunch<bool> QelGameConstants::isInterstitialRequested;
PerLaunch<bool> QelGameConstants::isIntroXPAnimPlayed;
PerLaunch<bool> QelGameConstants::isAssetBundleCars;
PerLaunch<bool> QelGameConstants::stopAutoDownload;
PerLaunch<bool> QelGameConstants::isCacheingFromGarage;
PerLaunch<bool> QelGameConstants::isGarageGreeting;
PerLaunch<bool> QelGameConstants::HasBeenAskedToLogin;
PerLaunch<bool> QelGameConstants::noInternetPopupShown;
PerLaunch<bool> QelGameConstants::isPNSURLOpened;
PerLaunch<bool> QelGameConstants::isPhoneX;
PerLaunch<bool> QelGameConstants::RewardsOpen;
PerLaunch<Vec2> QelGameConstants::ScreenRes;
PerLaunch<std::string> QelGameConstants::garageSource;
PerLaunch<std::string> QelGameConstants::rewardsystemClickedFrom;
// The same start value as the stored `SelectedLanguage`, but a separate variable: assigning one
// leaves the other as it was.
PerLaunch<std::string> QelGameConstants::currentLanguage{"English"};
// `OnStart` fills this from the device and derives `limitTracking` from it; it does not touch
// `advertising_ID`.
PerLaunch<std::string> QelGameConstants::advertisingID;
PerLaunch<std::string> QelGameConstants::advertising_ID;

// Indexed from 0, so entry 2 is 300.
PerLaunch<std::vector<int>> QelGameConstants::Rewards{std::vector{100, 200, 300, 400, 500}};

}  // namespace tarnhill
