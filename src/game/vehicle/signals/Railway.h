#pragma once

#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/effects/Animators.h"

namespace tarnhill {

struct Material;
class Renderer;

using SceneObjects = std::vector<Ref<SceneObject>>;

/// Lies before a rail crossing: the car's arrival drops the barriers, turns the lights red and sends a train.
/// The volume's tag, "RailCrossingTrigger_1" or "RailCrossingTrigger_2", chooses the train.
class TriggerRailwayCrossing : public CarTrigger {
public:
    Animators railCrossingBarrierAnim;  ///< With the triggers "barrierDown" and "barrierUp".
    float openRailCrossingDelay = 9;    ///< Seconds until the barriers rise and the train is removed.
    Template template_Train_1, template_Train_2;
    SceneObjects greenLights_RailCrossing;
    SceneObjects redLights_RailCrossing;

    Routine OpenRailCrossingBarrier(Ref<Animator> barrier);
    void SpawnTrain();

private:
    void OnCarEnter(Collider& body) override;
    void ShowRed(bool red);
};

/// Sets waiting trains going when the car arrives.
class Train_Trigger : public CarTrigger {
public:
    Animators allTrainAnimators;

private:
    void OnCarEnter(Collider& /*body*/) override { StartAnimators(allTrainAnimators); }
};

/// The lamps of a train signal, for scene events and animations to switch.
class TrainSignal_Trigger : public Component {
public:
    SceneObjects RedSignalObjects;
    SceneObjects GreenSignalObjects;

    void EnableObject(SceneObject& target) { target.SetActive(true); }
    void DisableObject(SceneObject& target) { target.SetActive(false); }
    void RedSignalOn(bool isOn);
    void GreenSignalOn(bool isOn);
};

/// Holds a train's two liveries and the parts that wear them.
class TrainColorChange : public Component {
public:
    std::shared_ptr<Material> mat1, mat2;
    std::vector<Ref<Renderer>> ren1, ren2;
};

}  // namespace tarnhill
