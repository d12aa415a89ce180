/*
 * Scene changes set off by the car entering, staying in or leaving a volume, plus one component
 * that switches its object off at the start of free drive.
 */
#include "game/level/hazards/SceneryTriggers.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/rules/RuleSteps.h"
#include "game/vehicle/camera/CarCameras.h"
#include "game/vehicle/signals/Gates.h"

namespace tarnhill {
namespace {

void SetOcclusionCulling(bool on) {
    if (CarCameras::instance && CarCameras::instance->cam()) CarCameras::instance->cam()->occlusionCulling = on;
}

}  // namespace

void BusStopTrigger::OnCarEnter(Collider&) {
    constexpr float kLightSeconds = 10;
    StartAnimators({stop1, stop2});
    tailLights->SetActive(true);
    After(kLightSeconds, [this] { tailLights->SetActive(false); });
    // With its own box off, the trigger can't be entered again, so the animators and the light
    // timer run once.
    Owner().Require<BoxCollider>().SetEnabled(false);
    if (colliderBus) colliderBus->SetActive(true);
}

void ToggleGates::OnCarEnter(Collider&) {
    for (Gateentry* gate : gates) {
        if (gate) gate->toggleGate();
    }
}

void StartStopParticles::OnCarEnter(Collider&) {
    // Equal flags give no direction and change nothing. Otherwise start alone decides: start false
    // with stop true turns emission off in each system under the object.
    if (!particles || start == stop) return;
    for (ParticleSystem* system : particles->GetAllInChildren<ParticleSystem>()) system->emissionEnabled = start;
}

void CullingOffTrigger::OnCarStay(Collider&) { SetOcclusionCulling(false); }

void CullingOffTrigger::OnCarExit(Collider&) { SetOcclusionCulling(true); }

void freeDriveRoadsignsDisable::OnStart() {
    if (RuleSteps::InFreeDrive()) Owner().SetActive(false);
}

}  // namespace tarnhill
