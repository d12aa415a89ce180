/*
 * Runs a rail crossing from the car's arrival to its reopening, and switches signal lamps. The
 * arrival starts one timed routine per barrier and a separate timer for the train, both using the
 * same delay, so the barriers rise as the train goes.
 */
#include "game/vehicle/signals/Railway.h"

#include "engine/animation/Animator.h"
#include "game/Layers.h"

namespace tarnhill {
namespace {

void SetAllActive(const SceneObjects& objects, bool active) {
    for (SceneObject* object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void TriggerRailwayCrossing::OnCarEnter(Collider&) {
    for (const Ref<Animator>& barrier : railCrossingBarrierAnim) {
        barrier->SetTrigger("barrierDown");
        StartRoutine(OpenRailCrossingBarrier(barrier));
    }
    SpawnTrain();
    ShowRed(true);
}

Routine TriggerRailwayCrossing::OpenRailCrossingBarrier(Ref<Animator> barrier) {
    co_await Seconds(openRailCrossingDelay);
    barrier->SetTrigger("barrierUp");
    // Each barrier's routine does this, so the lights are set once per barrier, to the same state.
    ShowRed(false);
}

void TriggerRailwayCrossing::SpawnTrain() {
    const bool first = Owner().tag == Tags::kRailCrossingTrigger1;
    // A volume with neither tag still works its barriers and lights, but sends no train.
    if (!first && Owner().tag != Tags::kRailCrossingTrigger2) return;
    const Ref<SceneObject> train = Instantiate(first ? template_Train_1 : template_Train_2);
    After(openRailCrossingDelay, [train] {
        // The train may have been destroyed during the wait.
        if (train) train->Destroy();
    });
}

void TriggerRailwayCrossing::ShowRed(bool red) {
    SetAllActive(redLights_RailCrossing, red);
    SetAllActive(greenLights_RailCrossing, !red);
}

void TrainSignal_Trigger::RedSignalOn(bool isOn) { SetAllActive(RedSignalObjects, isOn); }

void TrainSignal_Trigger::GreenSignalOn(bool isOn) { SetAllActive(GreenSignalObjects, isOn); }

}  // namespace tarnhill
