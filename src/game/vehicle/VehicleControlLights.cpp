/*
 * Switches the car's lamps by activating their scene objects. The lamp lists go through Light,
 * which skips empty entries and lamps already in the wanted state, so repeated calls cost little.
 */
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/vehicle/DrivingLevel.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

void VehicleControl::Light(const Lamps& lamps, bool on) {
    for (SceneObject* lamp : lamps) {
        if (lamp && lamp->ActiveSelf() != on) lamp->SetActive(on);
    }
}

void VehicleControl::HeadlightsOn(bool on) {
    for (SceneObject* lamp : headLights) {
        // A lamp placed elsewhere in the scene is attached to the car before it is lit, so that it
        // moves along.
        if (on && lamp && lamp->Parent() != &Owner()) lamp->SetParent(&Owner());
    }
    Light(headLights, on);
}

bool VehicleControl::ToggleUpperDipper() {
    enum Beam { kOff, kDipped, kMain, kBeamCount };
    if (isUpperHeadlight < kOff || isUpperHeadlight > kMain) return false;
    // Runs 0, 1, 2 and back to 0, so dipped and main beam are never lit together by this method.
    // HeadlightsOn leaves the count alone.
    isUpperHeadlight = (isUpperHeadlight + 1) % kBeamCount;
    Light(headLights, isUpperHeadlight == kMain);
    if (dipperLights) dipperLights->SetActive(isUpperHeadlight == kDipped);
    return true;
}

void VehicleControl::StartLeftBlinker(bool on) {
    if (rightBlinker.empty()) return;
    isLeftBlinkerOn = on;
    if (on) Light(rightBlinker, false);
    Light(leftBlinker, on);
}

void VehicleControl::StartRightBlinker(bool on) {
    if (rightBlinker.empty()) return;
    isRightBlinkerOn = on;
    if (on) Light(leftBlinker, false);
    Light(rightBlinker, on);
}

void VehicleControl::UpdateLights() { RenderSettings::Get().flareFadeSpeed = 200; }

void VehicleControl::UpdateNightBrakeLights() {
    if (brakeLightMat && !brakeLightMat->materials.empty()) brakeLightMat->materials.front() = brakeLightMaterial;
}

/// A car on show, or whose level is over, has its brake lamps and hazard lights on.
void VehicleControl::UpdateBrakeLamps() {
    const bool onShow = !DrivingLevel::current || DrivingLevel::current->IsOver();
    // The lamps follow the brake pedal and not the handbrake, and any value other than 0 lights
    // them.
    Light(brakeLightsObj, onShow || accelBack != 0);
    if (onShow) {
        Light(leftBlinker, true);
        Light(rightBlinker, true);
    }
}

}  // namespace tarnhill
