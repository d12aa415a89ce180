/*
 * Drives scenery from per-frame and trigger callbacks. The components share no state: each one
 * poses its own object, steers particles, or switches other objects on and off. Those that follow
 * the player's camera or car look for it while running and do nothing until it exists.
 */
#include "game/vehicle/effects/SceneryEffects.h"

#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "game/Layers.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {

void TowardsCam::OnFrame() {
    if (!CarCameras::instance) return;
    const Quat wanted = LookRotation(CarCameras::instance->Owner().Position() - Owner().Position());
    Owner().SetRotation(Slerp(Owner().Rotation(), wanted, 500 * Time::Delta()));
    // Takes out the tilt that a higher or lower camera would give, so that the board stays
    // upright.
    Owner().SetLocalEulerAngles(Owner().LocalEulerAngles() * Vec3{0, 1, 1});
}

void TowardsCam::ShowForCar(const Collider& other, bool shown) {
    if (other.HasTag(Tags::kCar)) Owner().Child(0).SetActive(shown);
}

void ParticleAttractor::OnFrame() {
    constexpr float kCaptureDistance = 20;
    for (ParticleSystem* system : systems) {
        if (!system) continue;
        for (Particle& particle : system->particles) {
            const Vec3 offset = Owner().Position() - particle.position;
            // The share of the way to the full inward velocity that this frame covers, which
            // shrinks with distance: with the defaults, a particle 5 away gets 1 * (1 - 5 / 10) /
            // 100 = 0.005 a second.
            const float pull = power * (1 - Length(offset) / radius) / maxPower * Time::Delta();
            particle.velocity = Lerp(particle.velocity, Normalized(offset) * speed, pull);
            if (Length(offset) < kCaptureDistance) particle.remainingLifetime = 0;
        }
    }
}

void WeatherParticles::OnFrame() {
    if (!target) {
        const auto* car = Scenes::FindComponent<VehicleControl>();
        // The car is placed after the weather starts, a package car later still. Taking it only at the start would
        // leave the weather for good where the level began, and the car would drive out of it.
        if (!car) return;
        target = car->Owner();
    }
    Owner().SetPosition(target->Position() + kUp * (myParticleType == particlesTypes::snow ? 5 : -0.4f));
}

void RandomObjectEnabler::OnStart() {
    const int count = static_cast<int>(ObjectList.size());
    // The draw is made anew for each object, so of four objects none may show, or several; a
    // single one is sure to.
    for (int index = 0; index < count; ++index) ObjectList[index]->SetActive(Random().Range(0, count) == index);
}

void minimap::OnFrame() {
    const Camera& camera = Owner().Require<Camera>();
    DebugDraw::Sphere(camera.ViewportToWorldPoint({1, 1, camera.nearClip}), 0.1f, Color{1, 1, 0});
}

}  // namespace tarnhill
