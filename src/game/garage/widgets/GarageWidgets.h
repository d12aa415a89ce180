#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

/// Small interface parts of the car screens.
namespace tarnhill {

class Image;
class RectTransform;

/// The whole of the texture resource of this name; empty when there is none.
Sprite GetSpriteFromResources(std::string_view name);
/// One of the first `count` car pictures, the resources "1" and up, for a button that leads to the garage.
Sprite RandomCarPicture(int count);

/// On a button that leads to the garage: gives it a random car's picture, and a mark while there is a new car.
class GarageButtons : public Component {
public:
    Ref<Image> carImage;

    void HideBlips();

private:
    void OnEnable() override;
    void OnStart() override;
    void UpdateBlip(bool mayCreate);

    Ref<SceneObject> SpawnerBlip;
};

/// A rating shown as a row of lit and unlit bars.
class BarPanel : public Component {
public:
    Ref<SceneObject> BarsPanel;  ///< Its images, and those of its descendants, are the bars.
    Sprite BarOn, BarOff;

    /// Ignores more bars than there are.
    void SetBars(int lit);

private:
    void OnStart() override;

    std::vector<Ref<Image>> Bars;
};

/// The older category list, which only its up and down buttons move.
class CarCategoryScrolling : public Component {
public:
    Ref<RectTransform> carCategoryScrollingPanel;
    std::vector<Ref<RectTransform>> categoryButtons;

    void SnapToElement(int element);
    void CategoryScrollDown() { Move(1); }
    void CategoryScrollUp() { Move(-1); }

private:
    float ElementHeight() const;
    void Move(float direction);
};

}  // namespace tarnhill
