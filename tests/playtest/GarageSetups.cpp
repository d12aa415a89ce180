/*
 * Supplies the named set-ups that bring the game to its garage, shop, deals and new-car screens.
 * Each is a function that takes a ScriptedPlayer from wherever it is to the wanted screen, so the
 * set-ups don't depend on one another's order. Simple ones are lists of controls to tap from the
 * home menu; the others change coins, network or clock around such a list, or start at the interim
 * screen.
 */
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "game/garage/showroom/BaseGarage.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "playtest/ScreenSetups.h"

namespace tarnhill {
namespace {

using Steps = std::function<void(ScriptedPlayer&)>;

/// From the home menu of a player with some coins and this car, taps these controls in turn.
Steps Tapping(std::vector<std::string> taps, std::string car = QelGameConstants::DefaultCar) {
    // Copies are captured because the function is called long after the arguments are gone.
    return [=](ScriptedPlayer& player) {
        ScoreManager::UpdateCoinBalance(1350);
        QelGameConstants::CurrentCar = car;
        OpenHomeMenu(player);
        for (const std::string& label : taps) {
            player.Tap(label);
            // The last screen gets 3 seconds to come to rest, the ones on the way 0.6. The wait
            // goes by label, so when the last label occurs twice, as "NextCar" does in `Download`,
            // both taps get the long wait.
            player.session.RunFor(label == taps.back() ? 3 : 0.6f);
        }
    };
}

// The popup is passed as a pointer to a member because the garage doesn't exist yet when the table
// is built. It is looked up in the live garage after the tab has been tapped.
Steps Showing(Ref<SceneObject> BaseGarage::*popup) {
    return [popup](ScriptedPlayer& player) {
        Tapping({"GarageTab"})(player);
        (BaseGarage::_inst.Get()->*popup)->SetActive(true);
    };
}

void OpenColourSlider(ScriptedPlayer& player) {
    ScoreManager::UpdateCoinBalance(QelGameConstants::colorsliderunlock_coins);
    Tapping({"GarageTab", "Paint", "AnyColour", "ColourField"})(player);
}

/// The garage is opened offline, so that nothing is fetched ahead, and its clock is stopped so that the panel stays.
void Download(ScriptedPlayer& player) {
    Device::Info().hasNetwork = false;
    Tapping({"GarageTab", "NextCar", "NextCar"})(player);
    // The network must be back before the third "NextCar", the tap that is to start the download.
    Device::Info().hasNetwork = true;
    player.Tap("NextCar");
    Time::SetScale(0);
}

void WinWithCoinsToSpare(ScriptedPlayer& player) {
    ScoreManager::UpdateCoinBalance(2500);
    OpenInterimScreen(player, 2, 3, 160);
}

void OfferNewCar(ScriptedPlayer& player) {
    // The interim screen has to be open with enough coins before its "NewCar" button can be
    // tapped.
    WinWithCoinsToSpare(player);
    player.Tap("NewCar");
}

}  // namespace

std::vector<ScreenSetup> GarageScreenSetups() {
    return {
        {"Garage", Tapping({"GarageTab"})},
        {"Garage_Locked", Tapping({"GarageTab", "NextCar"})},
        {"Garage_Designer", Tapping({"GarageTab"}, "Rattler_Deuce")},
        {"Garage_Bus", Tapping({"GarageTab"}, "Wayfare_Metro")},
        {"Garage_Palette", Tapping({"GarageTab", "Paint"}, "Vantora_GT")},
        {"Garage_ColourSlider", OpenColourSlider},
        {"Garage_Download", Download},
        {"Garage_StopDownload", Showing(&BaseGarage::DownloadingCancelConfirmPanel)},
        {"Garage_NoInternet", Showing(&BaseGarage::NoInternetPopup)},
        {"Garage_Redownload", Showing(&BaseGarage::CarRedownloadPopup)},
        {"Shop_Menu", Tapping({"ShopTab"})},
        {"Shop_Avatars", Tapping({"ShopTab", "AvatarsTab", "NextAvatar", "Character_Student_01"})},
        {"Shop_Cars", Tapping({"ShopTab", "CarsTab"})},
        {"Shop_Keys", Tapping({"Keys"})},
        {"Shop_Blueprints", Tapping({"Blueprints"})},
        {"Deals", Tapping({"GarageTab", "Deals"})},
        {"DealsCarsView", Tapping({"GarageTab", "Deals", "View2"})},
        {"DealsCarsView_Slider", Tapping({"GarageTab", "Deals", "View4", "AccentColour", "DemoSlider"})},
        {"InterimScreen_NewCarButton", WinWithCoinsToSpare},
        {"InterimScreen_NewCar", OfferNewCar},
    };
}

}  // namespace tarnhill
