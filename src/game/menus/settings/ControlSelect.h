#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

class Image;
class SegmentedControl;
class Slider;
class Text;
class Toggle;

/// Chooses the steering, its side, the gearbox and the sensitivity. The scene binds the controls to its operations.
class ControlSelect : public Component {
public:
    static constexpr const char* On = "On";
    static constexpr const char* Off = "Off";

    Event<> OnDriveControlChanged;
    /// Two ways to offer the steering, both optional; an index is a `ControlType`.
    Ref<SegmentedControl> ControlsTypePanel;
    std::vector<Ref<Toggle>> ControlToggles;
    Ref<Toggle> ManualToggle;
    Ref<Text> ManualToggleStatus;
    Ref<Toggle> FlipToggle;  ///< On is `LEFTHAND`.
    Ref<Slider> SteerSensitivity;
    std::vector<Ref<Image>> LeftHandControlImages, RightHandControlImages;
    std::string SourceForEvent = "home_screen";

    void SelectControlType(ControlType type);
    void SetControlTypeForToggle(ControlType type);
    void SelectDrivingType(bool isDefault);
    void SelectManualTransmission(bool isOn);
    void SelectSteeringSensitivity(float value);

private:
    void OnEnable() override { Initialize(); }
    void OnStart() override;

    /// Shows the stored settings, without reporting them as the player's changes.
    void Initialize();
    void ShowControlType();
    void ShowSide();
    void ShowGearbox();
};

/// Binds the toggle on its object to the anti-lock brakes.
class ABSToggle : public Component {
public:
    void ToggleABS();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Toggle> absToggle;
    std::string Screenname;
};

}  // namespace tarnhill
