#pragma once

#include "framework/core/Singleton.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

/// The notice that a currency is short, in the dialog on its object. Yes is "get now" and No is "later".
class ShowNotEnoughCurrencyPopUp : public Vantrel::Singleton<ShowNotEnoughCurrencyPopUp> {
public:
    Vantrel::LocalisableText NotEnoughTitle, MessageText;   ///< Filled with the currency's name.
    StorePreference CurrencyType = StorePreference::COINS;  ///< Of the last notice.
    Ref<SceneObject> CoinsImage;
    Ref<SceneObject> openworldUnlockPopup;  ///< Shown again after "later"; may be absent.

    virtual void Show(StorePreference currency);
    void DoneCallback(Vantrel::DialogInstance& dialog);

protected:
    void GameSetup() override;

private:
    Ref<Vantrel::DialogInstance> _popup;
};

}  // namespace tarnhill
