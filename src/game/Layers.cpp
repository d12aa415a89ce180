/*
 * Narrows four layers to their chosen partners and parts one further pair.
 */
#include "game/Layers.h"

#include "engine/physics/Physics.h"

namespace tarnhill::Layers {
namespace {

constexpr int kLayerCount = 32;

void MeetOnly(int layer, LayerMask partners) {
    // Goes through all the layers, so a partner left out of the mask is switched off, not left as
    // it was.
    for (int other = 0; other < kLayerCount; ++other) Physics::SetLayersMeet(layer, other, partners & MaskOf(other));
}

}  // namespace

void SetUpLayerCollisions() {
    MeetOnly(kEffects, 0);
    MeetOnly(kRuleTriggers, MaskOf(kPlayer));
    MeetOnly(kCameraSensors, kSceneryMask | MaskOf(kDefault));
    MeetOnly(kStarPoints, MaskOf(kStarPoints));
    Physics::SetLayersMeet(kCharacter, kPlayer, false);
}

}  // namespace tarnhill::Layers
