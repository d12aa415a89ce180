/*
 * Holds small, independent components that a level scene or screen attaches where needed; each
 * does one job and shares no state with the others.
 */
#include "game/level/guidance/SceneHelpers.h"

#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/GameManager.h"
#include "game/Layers.h"
#include "game/level/LevelSupport.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

void DisableOnTOuch::OnTriggerEnter(Collider& other) {
    if (auto* mesh = Sibling<MeshRenderer>(); mesh && other.HasTag(Tags::kCar)) mesh->SetEnabled(false);
}

void ResetLevel::Reset() { Scenes::Load(Scenes::Active().Name()); }

void Preloader::OnStart() {
    if (!sceneName.empty()) load = Scenes::LoadAsync(sceneName);
}

void dpi::OnStart() {
    if (!panel) panel = Scenes::Find("Canvas");
    SetDragThreshold();
}

void dpi::SetDragThreshold() {
    if (!panel) return;
    const Canvas* canvas = panel->Get<Canvas>();
    const Vec3 scale = panel->LocalScale() * (canvas ? canvas->ScaleFactor() : 1.f);
    // A plain scale of (1, 1, 1) has length 1.73, so the threshold is 8.66 cut to 8; a canvas
    // factor of 2 makes it 17.
    EventSystem::SetDragThreshold(static_cast<int>(Length(scale) * 5));
}

bool EnableOnChapterSelected::IsConditionMet() { return _gameModeToCheck == *QelGameConstants::gameMode; }

bool EnableOnChapterUnlocked::IsConditionMet() {
    // The mode's number doubles as the position in the list of worlds, so the two orders have to
    // match.
    return Vantrel::GameManager::Instance()->Worlds().Items().at(static_cast<int>(_gameModeToCheck))->IsUnlocked();
}

void EnableOnStarWon::OnEnable() {
    // Two stars show the first two objects and hide the third.
    const int stars = QelGameConstants::currentStarCount;
    SetShown(star1, stars > 0);
    SetShown(star2, stars > 1);
    SetShown(star3, stars > 2);
}

}  // namespace tarnhill
