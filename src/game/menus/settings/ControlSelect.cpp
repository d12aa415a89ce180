/*
 * Connects the settings screen's driving controls to the stored settings. Each time the screen is
 * enabled, the settings are shown through setters that don't notify, so that showing them isn't
 * taken for a choice. A player's choice goes the other way: it is stored first, then logged, and
 * for steering, side and gearbox `OnDriveControlChanged` follows last, so that listeners already
 * read the new value. The brake toggle works alone and raises no such event.
 */
#include "game/menus/settings/ControlSelect.h"

#include <array>

#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/SegmentedControl.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/level/LevelSupport.h"
#include "game/menus/settings/SettingsHelpers.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

namespace {

using Qel = QelGameConstants;

std::string ControlSource() { return Scenes::Active().Name() == "HUD" ? "pause_screen_control" : "home_screen"; }

}  // namespace

void ControlSelect::OnStart() {
    // Selecting the stored type again changes nothing in the settings, but raises
    // `OnDriveControlChanged` once at the start.
    if (!ControlToggles.empty()) SetControlTypeForToggle(Qel::CurrentControlType);
    SourceForEvent = ControlSource();
}

void ControlSelect::Initialize() {
    ShowControlType();
    ShowSide();
    ShowGearbox();
    SteerSensitivity->minValue = 0;
    // The slider's value is an index into `sensitivity`, so its range ends at the last entry.
    SteerSensitivity->maxValue = Qel::sensitivity.size() - 1;
    SteerSensitivity->SetValueWithoutNotify(static_cast<float>(*Qel::tiltSensitivity));
}

void ControlSelect::ShowControlType() {
    const int type = static_cast<int>(*Qel::CurrentControlType);
    if (ControlsTypePanel) ControlsTypePanel->SetSelectedSegmentIndexWithoutNotify(type);
    for (int index = 0; index < std::ssize(ControlToggles); ++index) {
        ControlToggles[index]->SetIsOnWithoutNotify(index == type);
    }
}

void ControlSelect::ShowSide() {
    const DrivingType side = Qel::CurrentDrivingType;
    FlipToggle->SetIsOnWithoutNotify(side == DrivingType::LEFTHAND);
    for (Image* picture : LeftHandControlImages) picture->SetEnabled(side == DrivingType::LEFTHAND);
    for (Image* picture : RightHandControlImages) picture->SetEnabled(side == DrivingType::RIGHTHAND);
}

void ControlSelect::ShowGearbox() {
    ManualToggle->SetIsOnWithoutNotify(Qel::IsManualTransmission);
    if (ManualToggleStatus) ManualToggleStatus->text = Qel::IsManualTransmission ? On : Off;
}

// `SelectControlType` alone doesn't touch the controls; this also brings the segments and toggles
// in line with the new type.
void ControlSelect::SetControlTypeForToggle(ControlType type) {
    SelectControlType(type);
    ShowControlType();
}

void ControlSelect::SelectControlType(ControlType type) {
    Qel::CurrentControlType = type;
    constexpr std::array kNames{"steering", "touchbuttons", "tiltaccelerometer"};
    const auto index = static_cast<std::size_t>(type);
    // The names follow the order of `ControlType`. A type beyond them is still stored and
    // announced, just not logged; a negative one becomes a huge unsigned index and fails the same
    // test.
    if (index < kNames.size()) LogButtonTap(kNames[index], SourceForEvent);
    OnDriveControlChanged.Raise();
}

void ControlSelect::SelectDrivingType(bool isDefault) {
    Qel::CurrentDrivingType = isDefault ? DrivingType::LEFTHAND : DrivingType::RIGHTHAND;
    // Reads the setting back, so it must come after the line that stores it.
    ShowSide();
    LogButtonTap(isDefault ? "flip_on_LHD" : "flip_off_RHD", SourceForEvent);
    OnDriveControlChanged.Raise();
}

void ControlSelect::SelectManualTransmission(bool isOn) {
    Qel::IsManualTransmission = isOn;
    ShowGearbox();
    LogTapFrom(SourceForEvent, isOn ? "manual_on" : "manual_off");
    OnDriveControlChanged.Raise();
}

void ControlSelect::SelectSteeringSensitivity(float value) {
    // The fraction is cut off: 2.7 selects entry 2.
    Qel::tiltSensitivity = static_cast<int>(value);
    LogTapFrom(SourceForEvent, "steering_sensitivity");
}

void ABSToggle::OnCreate() {
    absToggle = Owner().Require<Toggle>();
    Screenname = ControlSource();
}

void ABSToggle::OnEnable() {
    // Set before subscribing and without notifying, so that opening the screen logs no tap.
    absToggle->SetIsOnWithoutNotify(Qel::ABSOn);
    absToggle->onValueChanged.Subscribe(this, [this](bool) { ToggleABS(); });
}

void ABSToggle::OnDisable() {
    // Pairs with the subscription in `OnEnable`; without it, reopening the screen would add a
    // second one.
    if (absToggle) absToggle->onValueChanged.Clear();
}

void ABSToggle::ToggleABS() {
    // The toggle's own state decides, which lets `ToggleABS` be called without an argument.
    Qel::ABSOn = absToggle->IsOn();
    LogButtonTap(Qel::ABSOn ? "abs_on" : "abs_off", Screenname);
}

}  // namespace tarnhill
