/*
 * Shows one car with its purchase and loan prices, and takes the coins for whichever the player
 * picks. Show copies the car's catalogue entry into a member, and DoneCallback charges from that
 * copy, so the price paid is the price shown.
 */
#include "game/menus/offers/ShowVehiclePopUp.h"

#include "engine/ui/Text.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/garage/widgets/InstantiateVehicle.h"
#include "game/menus/shop/Spending.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarDynamicData.h"

namespace tarnhill {

void ShowVehiclePopUp::Show(const std::string& carName) {
    _vehicleDisplay->InstantiateVehiclePrefab(carName);
    const _DynamicCarProperties* entry = CarDynamicData::carDynamicData->FindCar(carName);
    // A name the catalogue does not hold gives a default entry, not the car of the previous offer.
    car = entry ? *entry : _DynamicCarProperties{};
    BuyButtonText->text = Vantrel::GlobalLocalisation::FormatTextOrKey("VehiclePopUp.Button.Buy", {car._CoinValue});
    LoanButtontext->text =
        Vantrel::GlobalLocalisation::FormatTextOrKey("VehiclePopUp.Button.Loan", {car._LoanCoinValue});
    PopUp().Show({.doneCallback = [this](Vantrel::DialogInstance& dialog) { DoneCallback(dialog); }});
}

void ShowVehiclePopUp::DoneCallback(Vantrel::DialogInstance& dialog) {
    const int answer = dialog.DialogResultCustom();
    if (dialog.DialogResult() != Vantrel::DialogResultType::Custom || (answer != kBuy && answer != kLoan)) return;
    const int price = answer == kBuy ? car._CoinValue : car._LoanCoinValue;
    if (ScoreManager::GetCoinBalance() < price) return;
    SpendCoins(price);
    // Only a purchase is stored as an unlocked car. A loan leaves no record here and is known to
    // others just through the event.
    if (answer == kBuy) QelGameConstants::CarUnlocked(car._CarName) = true;
    onVehicleGot.Raise();
}

}  // namespace tarnhill
