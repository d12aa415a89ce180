#pragma once

#include <string>

#include "framework/core/Singleton.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {

class InstantiateVehicle;
class Text;

/// The offer of one catalogue car, to buy or to take on loan, in the dialog on its object.
class ShowVehiclePopUp : public Vantrel::Singleton<ShowVehiclePopUp> {
public:
    /// The dialog's custom answers.
    static constexpr int kBuy = 1;
    static constexpr int kLoan = 2;

    Ref<InstantiateVehicle> _vehicleDisplay;
    Ref<Text> BuyButtonText, LoanButtontext;
    _DynamicCarProperties car;  ///< The one on offer.
    Event<> onVehicleGot;       ///< It has been paid for, either way.

    Vantrel::DialogInstance& PopUp() const { return Owner().Require<Vantrel::DialogInstance>(); }
    virtual void Show(const std::string& carName);
    virtual void DoneCallback(Vantrel::DialogInstance& dialog);
    /// Buys nothing.
    void Hide() const { PopUp().DoneFinished(); }
};

}  // namespace tarnhill
