#pragma once

#include <vector>

#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/effects/Animators.h"

/// Volumes that set the scene around the car in motion and judge nothing.
namespace tarnhill {

class Gateentry;

class FallingRocks_Trigger : public CarTrigger {
public:
    Animators allFallingRocksAnimators;

private:
    void OnCarEnter(Collider& /*body*/) override { StartAnimators(allFallingRocksAnimators); }
};

class Flaggers_Trigger : public CarTrigger {
public:
    Animators allFlaggerAnimators;

private:
    void OnCarEnter(Collider& /*body*/) override { StartAnimators(allFlaggerAnimators); }
};

class OpenBridge_Trigger : public CarTrigger {
public:
    Animators allBridgeAnimators;

private:
    void OnCarEnter(Collider& /*body*/) override { StartAnimators(allBridgeAnimators); }
};

/// Makes a bus ahead put out its stop arms and light up for ten seconds, once.
class BusStopTrigger : public CarTrigger {
public:
    Ref<Animator> stop1, stop2;
    Ref<SceneObject> tailLights;
    Ref<SceneObject> colliderBus;  ///< The zone beside the bus; optional.

private:
    void OnCarEnter(Collider& body) override;
};

class ToggleGates : public CarTrigger {
public:
    std::vector<Ref<Gateentry>> gates;

private:
    void OnCarEnter(Collider& body) override;
};

/// Starts or stops the weather's particles, at the mouth of a tunnel for instance.
class StartStopParticles : public CarTrigger {
public:
    bool start = false;
    bool stop = false;
    Ref<SceneObject> particles;  ///< The object that holds the weather's particle systems.

private:
    void OnCarEnter(Collider& body) override;
};

/// Keeps the chase camera's occlusion culling off while the car is inside.
class CullingOffTrigger : public CarTrigger {
private:
    void OnCarEnter(Collider& body) override { OnCarStay(body); }
    void OnCarStay(Collider& body) override;
    void OnCarExit(Collider& body) override;
};

/// Hides its object in free drive.
class freeDriveRoadsignsDisable : public Component {
private:
    void OnStart() override;
};

}  // namespace tarnhill
