/*
 * Makes the wheel models follow their colliders, gives the tyres smoke and sound, and blends the
 * engine layers by motorRPM. UpdateSmoke handles one wheel at a time: it creates the emitter on
 * first ground contact, has ApplySurface pick clip and colour, and then decides whether to emit.
 * PoseWheel must run after ApplyBrakes, which may have put wheel.rotation back to hold a braked
 * wheel.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicle/VehicleControl.h"

// What is seen and heard of the physics step: wheel models, smoke and the engine layers.
namespace tarnhill {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kSquealSlip = 0.5f;
constexpr float kSmokeSlip = 0.6f;

void SetLocalHeight(SceneObject& object, float height) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({position.x, height, position.z});
}

void Emit(ParticleSystem& smoke, AudioSource& sound, float volume) {
    smoke.emissionEnabled = true;
    sound.volume = volume;
    // This is reached in each step while the smoke lasts, so the check keeps the clip from being
    // started over and over.
    if (!sound.IsPlaying()) sound.Play();
}

void Ease(AudioSource& layer, float volume, float share) { layer.volume = Lerp(layer.volume, volume, share); }

}  // namespace

void VehicleControl::PoseSecondaryWheels() {
    const ConnectWheel& models = carWheels.wheels;
    for (const auto& wheel : secondaryWheels) {
        // The height is taken from the back wheel even when the rotation follows the front one.
        SetLocalHeight(*wheel, models.backRight->LocalPosition().y);
        wheel->SetLocalRotation((secondarywheelFollowFront ? models.frontRight : models.backRight)->LocalRotation());
    }
}

void VehicleControl::PoseWheel(WheelComponent& wheel) {
    constexpr float kLowestHeight = -10;
    const WheelCollider& collider = *wheel.collider;
    SceneObject& model = *wheel.wheel;
    // One revolution per minute is 6 degrees a second: at 100 and a step of 0.02 seconds the model
    // turns 12 degrees.
    wheel.rotation = Repeat(wheel.rotation + kStep * collider.Rpm() * 360 / 60, 360);
    wheel.rotation2 = Lerp(wheel.rotation2, collider.steerAngle, 0.1f);
    model.SetLocalEulerAngles({wheel.rotation, wheel.rotation2, 0});

    if (const auto& hit = collider.GroundHit()) {
        // Measured along the car's own up axis, so it holds on slopes, and divided by the scale to
        // match the local height it is compared with.
        const float clearance = Dot(model.Position() - hit->point, Owner().Up()) / Owner().WorldScale().x;
        // Puts the wheel's centre one radius above the contact point: a local height of 0.4 with a
        // clearance of 0.5 and a radius of 0.35 becomes 0.25.
        const float height = model.LocalPosition().y - (clearance - collider.radius);
        SetLocalHeight(model, Clamp(height, kLowestHeight, wheel.pos_y));
    } else {
        // In the air the wheel hangs down by the suspension's distance.
        SetLocalHeight(model, wheel.startPos.y - carWheels.setting.Distance);
    }
}

void VehicleControl::CreateSmoke(int wheelIndex) {
    const Pose atWheel{wheels[wheelIndex].wheel->Position(), {}};
    // The car is the parent, so the emitter travels with it. It is kept from then on, and later
    // only its emission is switched.
    SceneObject& smoke = Instantiate(carParticles.brakeParticlePerfab, atWheel, &Owner());
    smoke.name = "WheelParticle";
    auto& sound = smoke.Add<AudioSource>();
    sound.maxDistance = 50;
    sound.spatialBlend = 1;
    sound.dopplerLevel = 5;
    sound.silentWhenFrozen = true;
    sound.output = AudioMixer::Main().FindGroup("Master/SFX");
    Particle[wheelIndex] = smoke;
}

/// Chooses the smoke's colour and sound for the ground, and tells whether that ground is loose.
bool VehicleControl::ApplySurface(const WheelHit& hit, ParticleSystem& smoke, AudioSource& sound) const {
    bool isLoose = false;
    // The search doesn't stop at a match, so the last fitting entry wins. With none, clip and
    // colour stay as they were and the ground counts as firm.
    for (const HitGround& surface : carSetting.hitGround) {
        if (!hit.collider || !hit.collider->HasTag(surface.tag)) continue;
        isLoose = surface.grounded;
        if ((brake || std::abs(hit.sidewaysSlip) > kSquealSlip) && speed > 1) {
            sound.clip = surface.brakeSound;
        } else if (!sound.IsPlaying()) {
            // Rolling noise waits until the sound is silent, so it doesn't cut off a squeal;
            // braking or sliding changes the clip at once.
            sound.clip = surface.groundSound;
        }
        smoke.startColor = surface.brakeColor;
    }
    return isLoose;
}

void VehicleControl::UpdateSmoke(int wheelIndex) {
    const auto& hit = wheels[wheelIndex].collider->GroundHit();
    if (hit && !Particle[wheelIndex] && carParticles.brakeParticlePerfab) CreateSmoke(wheelIndex);
    if (!Particle[wheelIndex]) return;
    auto& smoke = Particle[wheelIndex]->Require<ParticleSystem>();
    if (!hit) {
        smoke.emissionEnabled = false;
        return;
    }

    auto& sound = Particle[wheelIndex]->Require<AudioSource>();
    const bool isLoose = ApplySurface(*hit, smoke, sound);
    const bool isSliding = brake || std::abs(hit->sidewaysSlip) > kSmokeSlip;
    if (isLoose && speed > 5 && !brake) {
        Emit(smoke, sound, 0.5f);
    } else if (!isSliding || speed <= 1) {
        smoke.emissionEnabled = false;
        // The sound fades instead of stopping, while emission ends at once.
        Ease(sound, 0, kStep * 10);
    } else if (accel < 0 || wheelIndex >= 2) {
        // The front wheels, 0 and 1, smoke only while accel is negative, as the handbrake acts on
        // the back wheels alone.
        Emit(smoke, sound, 10);
    }
}

void VehicleControl::EaseExhaustTo(float rate) {
    if (!carParticles.shiftParticle1 || !carParticles.shiftParticle2) return;
    for (ParticleSystem* exhaust : {carParticles.shiftParticle1, carParticles.shiftParticle2}) {
        // UpdateBoost calls this once per wheel, so the rate moves several times in each physics
        // step.
        exhaust->rate = Lerp(exhaust->rate, rate, kStep * 10);
    }
}

void VehicleControl::MixEngineSound() {
    // With idle at 1000 and shiftUpRPM at 4000, 1000 gives 1.2, 2500 gives 1.7, and 400 or less
    // gives the lowest value, 1.
    Pitch = Clamp((motorRPM - carSetting.idleRPM) / (carSetting.shiftUpRPM - carSetting.idleRPM) + 1.2f, 1, 10);
    // Counted down before the check for missing sounds, so it runs out for a silent car too.
    shiftTime = MoveTowards(shiftTime, 0, 0.1f);
    if (!carSounds.IdleEngine || !carSounds.LowEngine || !carSounds.HighEngine) return;

    AudioSource &idle = *carSounds.IdleEngine, &low = *carSounds.LowEngine, &high = *carSounds.HighEngine;
    // The exact comparison works because the clamp returns its lower bound itself.
    if (Pitch == 1) {
        Ease(idle, 1, 0.1f);
        Ease(low, 0.5f, 0.1f);
        Ease(high, 0, 0.1f);
        return;
    }
    Ease(idle, 1.8f - Pitch, 0.1f);
    // PitchDelay still holds the pitch of an earlier call, so this asks whether the revs are
    // rising. It must be updated only after the test.
    if ((Pitch > PitchDelay || accel > 0) && shiftTime == 0) {
        Ease(low, 0, 0.2f);
        Ease(high, 1, 0.1f);
    } else {
        Ease(low, 0.5f, 0.1f);
        Ease(high, 0, 0.2f);
    }
    high.pitch = low.pitch = PitchDelay = Pitch;
}

}  // namespace tarnhill
