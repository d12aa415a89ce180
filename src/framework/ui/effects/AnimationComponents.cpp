/*
 * Removes effect objects once they have finished, either by polling the particle systems under an
 * object or by a timer set when the effect is created.
 */
#include "framework/ui/effects/AnimationComponents.h"

#include "engine/render/ParticleSystem.h"

namespace tarnhill::Vantrel {

namespace {

constexpr float kCheckSeconds = 0.5f;

bool IsAlive(const ParticleSystem* system) { return system->IsPlaying() || !system->particles.empty(); }

}  // namespace

void AutoDestructWhenParticleSystemFinished::OnEnable() {
    if (!ObjectToDestruct) ObjectToDestruct = Owner();
    // An earlier wait is ended first, so that enabling the component again does not leave two of
    // them running.
    StopRoutines();
    StartRoutine(WaitForEnd());
}

Routine AutoDestructWhenParticleSystemFinished::WaitForEnd() {
    for (bool alive = true; alive;) {
        // The wait comes before the first test, which gives the systems half a second to start.
        co_await Seconds(kCheckSeconds);
        alive = std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(), IsAlive);
    }
    if (OnlyDeactivate) {
        ObjectToDestruct->SetActive(false);
    } else {
        ObjectToDestruct->Destroy();
    }
}

void ParticlePlayer::CreateParticleSystem() {
    SceneObject& effect = Instantiate(ParticleSystem, Pose{Owner().Position()});
    auto& system = effect.Require<tarnhill::ParticleSystem>();
    system.After(system.lifetime.high, [&effect] { effect.Destroy(); });
}

}  // namespace tarnhill::Vantrel
