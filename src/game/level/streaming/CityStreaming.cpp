/*
 * Streams parts of a city in and out as the car enters trigger volumes. A SeamlessLevelManager
 * sees to the shared tunnel when it starts, and a car's entry then makes it add or remove the
 * parts its flags select, unless isFade sends it down the Fade path alone. A CityGate covers the
 * screen with the Loader scene and swaps its two sections behind it. The steps are set off by
 * separate timers, so only their delays keep them in order.
 */
#include "game/level/streaming/CityStreaming.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr float kUnloadDelay = 2;
// Counted from the car's entry, the overlay comes at 0.3 seconds, the swap at 1 and the overlay's
// end at 0.3 + 1.5 = 1.8, so the swap falls inside it.
constexpr float kSwapDelay = 1;
constexpr float kOverlayDelay = 0.3f;
constexpr float kOverlaySeconds = 1.5f;
constexpr int kShortcutFingers = 4;

// Null means that the object was found and no load was started.
std::shared_ptr<SceneLoad> AddUnlessPresent(std::string_view scene, std::string_view itsObject) {
    return Scenes::Find(itsObject) ? nullptr : Scenes::LoadAsync(scene, LoadMode::Additive);
}

}  // namespace

void SeamlessLevelManager::OnStart() {
    std::shared_ptr<SceneLoad>& load = *tunnelLoad;
    // The object may not be found while its scene is still loading, so the shared handle holds
    // back a second load until the first is done. After that the search for the object decides.
    if (!load || load->isDone) load = AddUnlessPresent("Pelm_TunnelPart", "Pelm_Tunnel_Part");
}

void SeamlessLevelManager::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::kCar)) return;
    if (isFade) return Fade(other);
    if (createCity) AddUnlessPresent("cityday", "City");
    if (createRoadSigns) AddUnlessPresent("roadsigns", "RoadSigns");
    if (destroyCity) After(kUnloadDelay, [] { Scenes::Unload("cityday"); });
    if (destroyRoadSigns) After(kUnloadDelay, [] { Scenes::Unload("Roadsign_City"); });
}

void SeamlessLevelManager::Fade(const Collider& car) const {
    if (const auto* vehicle = car.Owner().GetInParent<VehicleControl>()) {
        const Vec3 position = vehicle->Owner().Position();
        Log::Debug("({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
    }
    Scenes::LoadAsync("cityday");
    Scenes::Load(fadeBuildPosition, LoadMode::Additive);
}

// CityGate --------------------------------------------------------------------------------------------------------

void CityGate::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::kCar)) return;
    After(kSwapDelay, [this] { SwapSections(); });
    if (HasSectionToLoad()) After(kOverlayDelay, [this] { ShowOverlay(); });
}

void CityGate::OnFrame() {
    if (Input::KeyDown(Key::H)) {
        Scenes::Unload("roadsignsnight");
        if (Scene* section = Scenes::Get(levelToLoad)) Scenes::SetActive(*section);
    }
    // The touch count is tested first, so the flag is spent only by a four-finger touch, and
    // fingers held down over many frames swap once.
    if (Input::TouchCount() == kShortcutFingers && !std::exchange(tunnelLoaded, true)) SwapSections();
}

bool CityGate::HasSectionToLoad() const { return !levelToLoad.empty() && !Scenes::IsLoaded(levelToLoad); }

void CityGate::SwapSections() const {
    Scenes::Unload(levelToUnload);
    // Tested again here, as the section may have been loaded since the car entered.
    if (HasSectionToLoad()) Scenes::Load(levelToLoad, LoadMode::Additive);
}

void CityGate::ShowOverlay() {
    if (!Scenes::IsLoaded("Loader")) Scenes::Load("Loader", LoadMode::Additive);
    After(kOverlaySeconds, [] { Scenes::Unload("Loader"); });
}

}  // namespace tarnhill
