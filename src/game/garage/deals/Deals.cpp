/*
 * Shows the coin balance and a random car picture, and opens the neighbouring scenes.
 */
#include "game/garage/deals/Deals.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/widgets/GarageWidgets.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {

void Deals::OnCreate() {
    if (!_inst) _inst = this;
}

void Deals::OnStart() {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
    constexpr int kCarPictures = 4;
    CarOnGarageBtn->sprite = RandomCarPicture(kCarPictures);
}

void Deals::ViewCarin3D(const std::string& CarName) {
    // Set before the load, because `DealsCarView` reads it to decide which car to show.
    CarViewin3D = CarName;
    Scenes::Load("DealsCarsView");
}

void Deals::GarageBtn() { Scenes::Load("Garage"); }
// Additive, so the deals screen stays loaded beneath the settings.
void Deals::SettingsBtn() { Scenes::Load("Settings", LoadMode::Additive); }

}  // namespace tarnhill
