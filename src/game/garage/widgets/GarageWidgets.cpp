/*
 * Supplies pictures by resource name and runs three small parts of the car screens: the garage
 * button with its mark, the row of rating bars and the older category list.
 */
#include "game/garage/widgets/GarageWidgets.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/level/LevelSupport.h"
#include "game/state/CarAndLevelUnlockManager.h"
#include "game/state/GameConstants.h"

namespace tarnhill {

Sprite GetSpriteFromResources(std::string_view name) { return Resources::Load<Texture>(name); }

// The upper end of the range is excluded, so a count of 5 draws from "1" to "5".
Sprite RandomCarPicture(int count) { return GetSpriteFromResources(std::to_string(Random().Range(1, count + 1))); }

void GarageButtons::OnEnable() {
    constexpr int kLastMarkedCar = 30;
    UpdateBlip(CarAndLevelUnlockManager::GetLatestUnlockedCar2() <= kLastMarkedCar);
}

void GarageButtons::OnStart() {
    constexpr int kCarPictures = 5;
    carImage->sprite = RandomCarPicture(kCarPictures);
    // The button may sit on this object or on its parent, and the parent may be absent.
    for (const SceneObject* object : {&Owner(), Owner().Parent()}) {
        if (Button* button = object ? object->Get<Button>() : nullptr) button->pressedTint = kWhite;
    }
    UpdateBlip(true);
}

void GarageButtons::UpdateBlip(bool mayCreate) {
    constexpr float kBlipScale = 0.4125f;
    if (!GameConstants::ShowNewxCarBlip) return HideBlips();
    // Both OnEnable and OnStart come here, so an existing mark must not be added again.
    if (SpawnerBlip || !mayCreate) return;
    SpawnerBlip = Owner().AddChild("SpawnerBlip");
    SpawnerBlip->SetLocalScale({kBlipScale, kBlipScale, 1});
    RectTransform::Of(*SpawnerBlip).Place({1, 1}, {8, 8}, {80, 80});
    SpawnerBlip->Add<Image>().sprite = GetSpriteFromResources("exclamationMark");
}

void GarageButtons::HideBlips() { SetShown(SpawnerBlip, false); }

void BarPanel::OnStart() {
    const std::vector<Image*> images = BarsPanel->GetAllInChildren<Image>();
    Bars.assign(images.begin(), images.end());
}

void BarPanel::SetBars(int lit) {
    // Until OnStart has filled the bars, a count above 0 is dropped here.
    if (lit > std::ssize(Bars)) return;
    for (int index = 0; index < std::ssize(Bars); ++index) Bars[index]->sprite = index < lit ? BarOn : BarOff;
}

float CarCategoryScrolling::ElementHeight() const { return categoryButtons.at(0)->Size().y; }

void CarCategoryScrolling::SnapToElement(int element) {
    // The first button's height stands for all: element 2 at a height of 100 gives y = -200.
    carCategoryScrollingPanel->anchoredPosition.y = -static_cast<float>(element) * ElementHeight();
}

void CarCategoryScrolling::Move(float direction) {
    carCategoryScrollingPanel->anchoredPosition.y += direction * ElementHeight() / 1.2f;
}

}  // namespace tarnhill
