/*
 * Sets up where cars stand: one component lines up a level's car slots on slot 0, the other moves
 * its object to a random spawn point. Both publish themselves as `instance` on creation.
 */
#include "game/level/SpawnPlaces.h"

#include "engine/core/Random.h"
#include "engine/render/DebugDraw.h"

namespace tarnhill {

void AllCarsContainer::OnCreate() {
    instance = this;
    Owner().SetLocalScale(Vec3{1});
    for (std::size_t slot = 1; slot < allCars.size(); ++slot) {
        const float height = slot < positionOffsets.size() ? positionOffsets[slot] : 0;
        // Measured from slot 0, not from the slot before: slot 2 stands 0.13 above it, slot 3
        // 0.11.
        allCars[slot]->SetPosition(allCars[0]->Position() + kUp * height);
        allCars[slot]->SetLocalRotation(allCars[0]->LocalRotation());
    }
}

SceneObject& AdjustPosition::GetRandomSpawnPoint() const {
    return SpawnPoints.empty() ? Owner() : *Random().Pick(SpawnPoints);
}

void AdjustPosition::OnCreate() {
    instance = this;
    if (!SpawnPositions) return;
    const std::vector<SceneObject*> subtree = SpawnPositions->Subtree(Search::Active);
    // The first entry is `SpawnPositions` itself, not a place to spawn at.
    SpawnPoints.assign(subtree.begin() + 1, subtree.end());
    Owner().SetPose(GetRandomSpawnPoint().GetPose());
}

// Runs after `OnCreate` has set the spawn pose, which would otherwise overwrite the lift.
void AdjustPosition::OnStart() { Owner().SetPosition(Owner().Position() + kUp * posy); }

void AdjustPosition::OnFrame() {
    for (SceneObject* point : SpawnPoints) {
        if (point) DebugDraw::Sphere(point->Position(), 0.6f, Color::Hex(0xFF00FF));
    }
}

}  // namespace tarnhill
