#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"

/// Scenery components that move or choose objects and particles.
namespace tarnhill {

/// Spins its object about its own z axis.
class RotateObject : public Component {
public:
    int spinSpeed = 30;  ///< Degrees a second.

private:
    void OnFrame() override { Owner().Rotate({0, 0, static_cast<float>(spinSpeed) * Time::Delta()}); }
};

/// An upright billboard that faces the chase camera, and hides its first child while the car is in its volume.
class TowardsCam : public Component {
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { ShowForCar(other, false); }
    void OnTriggerExit(Collider& other) override { ShowForCar(other, true); }
    void ShowForCar(const Collider& other, bool shown);
};

/// Pulls particles towards its object, and ends those that have come close.
class ParticleAttractor : public Component {
public:
    std::vector<Ref<ParticleSystem>> systems;
    float radius = 10;
    float power = 1;
    float maxPower = 100;
    float speed = 5;

private:
    void OnFrame() override;
};

/// Rain or snow that moves with the player's car.
class WeatherParticles : public Component {
public:
    enum class particlesTypes { rain, snow };
    particlesTypes myParticleType = particlesTypes::rain;

private:
    void OnFrame() override;

    Ref<SceneObject> target;
};

/// Shows each of its objects with a chance of one in their number.
class RandomObjectEnabler : public Component {
public:
    std::vector<Ref<SceneObject>> ObjectList;

private:
    void OnStart() override;
};

/// Marks the top right near corner of its camera's view, in development mode.
class minimap : public Component {
    void OnFrame() override;
};

// Markers with no behaviour.
class AutoConnectJoint : public Component {};
class AutoDestruct : public Component {};
class GravityController : public Component {};
class SceneMode : public Component {};

/// Marks the animated part of a checkpoint or a parking spot for the makers' tools.
class PlayAnim : public Component {
public:
    bool isCheckpoint = false;
    bool isParkticket = false;
};

}  // namespace tarnhill
