/*
 * Enables each animator in a list and passes over references that are unset.
 */
#include "game/vehicle/effects/Animators.h"

#include "engine/animation/Animator.h"

namespace tarnhill {

void StartAnimators(const Animators& animators) {
    for (Animator* animator : animators) {
        if (animator) animator->SetEnabled(true);
    }
}

}  // namespace tarnhill
