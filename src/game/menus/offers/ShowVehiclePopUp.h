#pragma once

#include "framework/core/Singleton.h"
#include "framework/ui/dialogs/DialogInstance.h"

namespace tarnhill {

/// The offer of one catalogue car, in the dialog on its object.
class ShowVehiclePopUp : public Vantrel::Singleton<ShowVehiclePopUp> {
public:
    Vantrel::DialogInstance& PopUp() const { return Owner().Require<Vantrel::DialogInstance>(); }
    void Hide() const { PopUp().DoneFinished(); }
};

}  // namespace tarnhill
