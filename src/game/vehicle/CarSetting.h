#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Template.h"

namespace tarnhill {

class AudioClip;
class AudioSource;
class ParticleSystem;
class WheelCollider;

/// How the tyres sound and smoke on one kind of road surface.
struct HitGround {
    std::string tag = "street";  ///< Of the ground's colliders.
    bool grounded = false;       ///< Loose ground, which throws up dust whenever the car rolls.
    std::shared_ptr<const AudioClip> brakeSound;
    std::shared_ptr<const AudioClip> groundSound;
    Color brakeColor;
};

/// The tuning of one car. Speeds are in the units of `VehicleControl::speed`.
struct CarSetting {
    Ref<SceneObject> carSteer;  ///< The cabin's steering wheel; optional.
    std::vector<HitGround> hitGround;
    float springs = 25000;
    float dampers = 1500;
    float carPower = 120;    ///< A driven wheel's torque settles at ten times this, the ratio and the efficiency.
    float shiftPower = 150;  ///< Replaces `carPower` while boosting.
    float brakePower = 8000;
    Vec3 shiftCentre{0, -0.8f, 0};  ///< The centre of mass.
    float maxSteerAngle = 25;
    float shiftDownRPM = 1500;
    float shiftUpRPM = 2500;
    float idleRPM = 500;
    float stiffness = 2;  ///< The tyres' grip.
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< Ratios; the first is reverse.
    float LimitBackwardSpeed = 60;
    float LimitForwardSpeed = 220;
};

struct ConnectWheel {
    bool frontWheelDrive = true;
    Ref<SceneObject> frontRight;
    Ref<SceneObject> frontLeft;
    bool backWheelDrive = true;
    Ref<SceneObject> backRight;
    Ref<SceneObject> backLeft;
};

struct WheelSetting {
    float Radius = 0.4f;
    float Weight = 1000;
    float Distance = 0.2f;  ///< Suspension travel, downwards from where the wheel's model is at set-up.
};

struct CarWheels {
    ConnectWheel wheels;
    WheelSetting setting;
};

/// All optional. The three looping engine layers are mixed only when all exist.
struct CarSounds {
    Ref<AudioSource> IdleEngine;
    Ref<AudioSource> LowEngine;
    Ref<AudioSource> HighEngine;
    Ref<AudioSource> switchGear;
};

/// All optional. The boost exhausts are used only when both exist.
struct CarParticles {
    Template brakeParticlePerfab;  ///< A wheel's smoke: a root with a particle system.
    Ref<ParticleSystem> shiftParticle1;
    Ref<ParticleSystem> shiftParticle2;
};

/// One wheel of a car that has been set up.
struct WheelComponent {
    Ref<SceneObject> wheel;  ///< The model.
    Ref<WheelCollider> collider;
    Vec3 startPos;        ///< Of the collider, in the car's frame.
    float rotation = 0;   ///< The model's spin angle.
    float rotation2 = 0;  ///< The model's steer angle.
    float maxSteer = 0;
    bool drive = false;
    float pos_y = 0;  ///< The model never rises above this height.
};

}  // namespace tarnhill
