#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {

class Image;
class RectTransform;
class Text;

/// Shows the car chosen among the deals on a turntable, with its ratings, its palette and a slider that tries out
/// accent colours. With no such car it shows the default car's model.
class DealsCarView : public Component {
public:
    enum class vehicleType { car, bus, miniBus };

    static inline Ref<DealsCarView> _inst;

    Ref<SceneObject> carSpawnPoint;
    Ref<Text> CarSpeed;
    std::array<Ref<Image>, 6> healthBars;
    Sprite barON, barOFF;
    Ref<SceneObject> ColorButtonParent;
    std::array<Ref<Image>, 4> ColorButtons;  ///< The parent of each is its button.
    Ref<RectTransform> ColorSliderButton;
    Ref<SceneObject> SliderPanel;
    Color DemoColorFromSlider = kWhite;

    Ref<SceneObject> CurrentVisibleCar;
    vehicleType currentVehicleType = vehicleType::car;

    const _DynamicCarProperties& ViewedCar() const { return viewed; }
    /// The palette slot last pressed for this car, or 0.
    int ChosenColor() const;
    /// Slots 1 to 3 are remembered; slot 4 opens the slider.
    void ColorButton_MultipleColor_func(int MatNo);
    void CloseSlider();
    void Demo_ColorSliderValueChange(float value);
    void Demo_SliderColorApplication();
    void BackToDeals();

    /// Red at 0, then green, blue, red and black, and white at 5. Nothing below 0.
    static std::optional<Color> RampColor(float value);

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(_PreInitializing()); }
    void OnFrame() override;
    Routine _PreInitializing();
    void Init();
    void PlaceCar();

    _DynamicCarProperties viewed;
};

}  // namespace tarnhill
