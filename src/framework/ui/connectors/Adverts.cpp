/*
 * Both functions end in the same information dialog, which needs a `DialogManager` instance; the
 * number of coins is ignored.
 */
#include "framework/ui/connectors/Adverts.h"

#include "framework/ui/dialogs/DialogManager.h"

namespace tarnhill::Vantrel::VideoAds {

void ShowAdvert() {
    DialogManager::Instance()->ShowInfo(
        {.text =
             "The standard video advert service must be enabled for this function. See the Vantrel website for help."});
}

void ShowWatchAdvertForCoins(int /*coins*/) { ShowAdvert(); }

}  // namespace tarnhill::Vantrel::VideoAds
