#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {

class Text;
class Toggle;

/// One category of the garage's strip, on an object with a toggle and a text inside.
class CategoryButton : public Component {
public:
    VehicleCategory CarCategory = VehicleCategory::SUV;
    Color SelectedTextColor = kWhite;
    Color OriginalColor = kWhite;
    /// The garage's scene binds it to `BaseGarage::SetCarCategory`.
    VehicleCategoryEvent chosen;

    void SelectCategory() const { chosen.Raise(CarCategory); }
    void SelectCategoryToggle(bool isOn);
    /// For a strip that is labelled with pictures: takes them from the sprite resources under "CategoryLabels/".
    void SetButtonImages();

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowState(bool isOn);

    Ref<Text> _text;
    Ref<Toggle> _catButton;
    Sprite label, disabledLabel;
};

}  // namespace tarnhill
