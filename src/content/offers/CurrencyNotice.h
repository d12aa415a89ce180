#pragma once

#include "game/menus/offers/ShowNotEnoughCurrencyPopUp.h"

namespace tarnhill {

class Scene;

/// Gives a screen the notice that `ShowNotEnoughCurrencyPopUp::Instance()->Show(currency)` opens. Its button "GetNow"
/// leads to the shop; "Later" and the back key close it.
ShowNotEnoughCurrencyPopUp& AddCurrencyNotice(Scene& scene);

}  // namespace tarnhill
