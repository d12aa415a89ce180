/*
 * Fits the picture to the device through small components, each of which acts when it starts or is
 * enabled. Render width, fog and the presence of whole objects follow the game's quality tier,
 * while the culling distance follows the device's memory.
 */
#include "game/vehicle/effects/DisplayQuality.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Toggle.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

void ScreenResManager::ChangeResolution() {
    const int tier = QelGameConstants::QLevel();
    StartRoutine(UpdateResolution(tier == 0 ? lowResPercent : tier == 1 ? midResPercent : defaultResPercent));
}

Routine ScreenResManager::UpdateResolution(float resPercent) {
    // The cast drops the fraction before the cap applies: with the default cap, 1920 * 0.6 gives
    // 1152 and ends at 960, while 1280 * 0.6 stays at 768.
    RenderSettings::Get().resolutionWidth = std::min(int(QelGameConstants::ScreenRes->x * resPercent), maxpixelWidth);
    co_await EndOfFrame();
}

void SetPerLayerCullingMultiplier::OnStart() {
    const int memory = Device::Info().memoryMegabytes;
    Owner().Require<Camera>().cullDistanceMultiplier = memory < 1024 ? 0.6f : memory < 2048 ? 0.9f : 1;
}

void ToggleFog::OnStart() { RenderSettings::CurrentLighting().fog = QelGameConstants::QLevel() >= minQualityForFog; }

void ToggleFog::ToggleFogSettings() {
    if (const auto* FogToggle = Sibling<Toggle>()) RenderSettings::CurrentLighting().fog = FogToggle->IsOn();
}

void QualityModder::OnEnable() {
    // The named tier itself is switched off too: with 0, the object is kept from tier 1 up.
    if (QelGameConstants::QLevel() <= EnableForQuality) Owner().SetActive(false);
}

}  // namespace tarnhill
