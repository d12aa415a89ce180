// How `BaseGarage` unlocks the shown car.
#include "game/garage/showroom/BaseGarage.h"
#include "game/menus/shop/Spending.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/games/GameServicesHelper.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

// Holds the videos still to watch and not those already watched: it starts at _AdsValue and falls
// to 0.
KeyedSetting<int> VideosToWatch(const BaseGarage::Car& car) { return {car._CarName + "_NoAdsWatched", car._AdsValue}; }

// Coins also feed a running total and an achievement, which the other two currencies don't, so
// those make do with a lambda that lowers the balance.
void PayCoinsForCar(int price) {
    SpendCoins(price);
    Qel::CoinsSpentOnCars += price;
    QelFirebaseHelper::UserProperty("coins_spent_cars", std::to_string(*Qel::CoinsSpentOnCars));
    GameServicesHelper::UnlockAchievements(Qel::ACH_CarCollector);
}

}  // namespace

// Describes one currency to Purchase: the member pointers choose the fields of the car record, the
// function pointers read and charge the balance. The three button methods fill it by position, so
// adding or moving a field here means changing each of them.
struct BaseGarage::Currency {
    StorePreference kind;
    bool Car::*isAccepted;
    int Car::*price;
    int (*balance)();
    void (*pay)(int price);
    // Called after the payment; the text it returns goes into the analytics as the source of what
    // was spent.
    std::string (*bookSource)(int price);
    /// For analytics: the currency's name, and the parameters of its price and source.
    const char *name, *unlockPrice, *unlockSource, *spendSource;
};

void BaseGarage::CoinPurchaseButton() {
    Purchase({StorePreference::COINS, &Car::_UnlockByCoin, &Car::_CoinValue, ScoreManager::GetCoinBalance,
              PayCoinsForCar, Qel::IsCoinsBought, "coins", "coins", "coin_used", "coin_source"});
}

void BaseGarage::BluePrintPurchaseButton() {
    Purchase({StorePreference::BLUEPRINTS, &Car::_UnlockByBluePrints, &Car::_BluePrintsValue,
              ScoreManager::GetBluePrintsBalance, [](int price) { ScoreManager::UpdateBluePrintBalance(-price); },
              Qel::IsBlueprintsBought, "blueprints", "blueprint", "blueprints_used", "blueprints_source"});
}

void BaseGarage::KeyPurchaseButton() {
    Purchase({StorePreference::KEYS, &Car::_UnlockByKeys, &Car::_KeysValue, ScoreManager::GetKeysBalance,
              [](int price) { ScoreManager::UpdateKeysBalance(-price); }, Qel::IsKeysBought, "keys", "keys",
              "keys_used", "keys_source"});
}

void BaseGarage::Purchase(const Currency& currency) {
    const Car car = ShownCar().value_or(Car{});
    const int price = car.*currency.price;
    // Ends the purchase before any charge if the car doesn't take this currency, has no positive
    // price or is already unlocked, as on a second press.
    if (!(car.*currency.isAccepted) || price <= 0 || Qel::CarUnlocked(car._CarName)) return;
    // An exact balance is enough: 500 buys a car for 500, while 499 leads to the shortage popup.
    if (currency.balance() < price) return ShowShortage(currency.kind);

    currency.pay(price);
    // Set before carUnlocked is raised and ReInit is started, so whatever reacts to them finds the
    // car owned.
    Qel::CarUnlocked(car._CarName) = true;
    const std::string source = currency.bookSource(price);
    LogCarAndVisit("car_unlock", car);
    QelFirebaseHelper::LogParameters(
        "car_unlock",
        {{currency.unlockPrice, price}, {currency.unlockSource, source}, {"car_category", *Qel::CurrentCarCategory}});
    LogSpend("cars_" + car._CarName, currency.name, price, {currency.spendSource, source});
    carUnlocked.Raise();
    StartRoutine(ReInit());
}

int BaseGarage::VideosLeft(const Car& car) { return VideosToWatch(car); }

void BaseGarage::WatchVideoToUnlockCar() { QelAdHelper::ShowRewardedVideo(VideoPurpose::CarUnlock); }

// Takes one video off the car's count and returns its running number, or 0 if none was left. With
// _AdsValue 5 and 3 left, this is number 5 - 3 + 1 = 3, and 2 remain.
int BaseGarage::CountCarVideo(const Car& car) {
    const int left = VideosLeft(car);
    if (left <= 0) return 0;
    const int number = car._AdsValue - left + 1;
    QelFirebaseHelper::LogParameters("car_unlock_by_watchvideo", CarParameters(car), false);
    QelFirebaseHelper::LogLastPlayed("car_unlock_by_watchvideo");
    QelFirebaseHelper::LogParameters("car_unlock_by_watchvideo", {{"video_count", std::to_string(number)},
                                                                  {"car_category", *Qel::CurrentCarCategory}});
    VideosToWatch(car) = left - 1;
    // The last video unlocks the car. One that is already owned is passed over, so carUnlocked
    // isn't raised for it again.
    if (left == 1 && !Qel::CarUnlocked(car._CarName)) {
        Qel::CarUnlocked(car._CarName) = true;
        carUnlocked.Raise();
    }
    return number;
}

void BaseGarage::UnlockCarbyAds() {
    const std::optional<Car> car = ShownCar();
    // Leaving at zero matters: the test below would find 0 once more and log another unlock.
    if (!car || VideosLeft(*car) <= 0) return;
    const int number = CountCarVideo(*car);
    // Read again after CountCarVideo has lowered it, so 0 means that this video was the last. The
    // unlocking itself has happened there, and only the logging is left.
    if (VideosLeft(*car) == 0) {
        const AnalyticsParameter category{"car_category", *Qel::CurrentCarCategory};
        LogCarAndVisit("car_unlock", *car);
        QelFirebaseHelper::LogParameters("car_unlock", {{"videos", car->_AdsValue}, category});
        QelFirebaseHelper::LogParameters("car_unlockby_watchvideo_cumulative",
                                         CarParameters(*car, {{"video_count", std::to_string(number)}, category}));
    }
    StartRoutine(ReInit());
}

}  // namespace tarnhill
