/*
 * Gives the level and car tests their shared steps: coloured log verdicts, traffic hidden, a level
 * ended as won, and heights measured by rays and collider bounds.
 */
#include "tools/HarnessSteps.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/parking/MainParker.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill::Harness {

void WriteVerdict(bool good, std::string_view words, std::string_view subject) {
    Log::Info("<color={}>{} : </color>{}", good ? "green" : "red", words, subject);
}

void HideTraffic() { SetShown(Scenes::Find("TrafficCarsContainer"), false); }

void EndLevel() {
    if (GamePlayManager* level = GamePlayManager::gameManager) level->PayWinNextFrame();
    QelGameConstants::Level_win_lose = true;
    Scenes::Load("GameOver");
}

std::optional<float> HeightAboveGround(Vec3 point) {
    // Movers are left out of the ray, or a car measuring its own height could hit itself.
    constexpr LayerMask kMovers =
        MaskOf(Layers::kPlayer) | MaskOf(Layers::kTraffic) | MaskOf(Layers::kPedestrians) | MaskOf(Layers::kCharacter);
    const std::optional<RaycastHit> hit = Physics::Raycast({point, -kUp}, kInfinity, ~kMovers);
    // No hit gives no value rather than 0, which would read as lying on the ground.
    return hit ? std::optional(hit->distance) : std::nullopt;
}

SpotHeights MeasureSpot(const MainParker& spot) {
    constexpr float kProbeDepth = 100;
    const auto* corner = spot.Owner().GetInChildren<ParkCheck>();
    if (!corner) return {};
    const Vec3 position = corner->Owner().Position();
    const Vec3 probe = position - kUp * kProbeDepth;
    const Bounds volume = corner->Owner().Require<BoxCollider>().WorldBounds();
    // The box point nearest to a probe 100 below tells how far the volume reaches under the
    // corner: with its bottom 0.8 down, the distance is 99.2 and the reach 0.8.
    return {kProbeDepth - Distance(probe, glm::clamp(probe, volume.min, volume.max)), HeightAboveGround(position)};
}

}  // namespace tarnhill::Harness
