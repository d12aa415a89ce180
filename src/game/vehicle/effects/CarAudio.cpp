/*
 * Produces a car's engine, reversing and crash sounds. `Mobile_RPMFeed` copies the driving model's
 * state into `EngineSoundPlayer`, which decides whether the engine should be heard and eases pitch
 * and volume towards that state. `CrashSound` works apart from them, on collisions alone.
 */
#include "game/vehicle/effects/CarAudio.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/DrivingLevel.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr float kIdleRpm = 1100;
constexpr float kThrottleRpm = 350;  ///< How much the revs lift under load, before the wheels follow.
constexpr float kRollingSpeed = 1;

void SetPlaying(AudioSource& source, bool playing) {
    if (playing != source.IsPlaying()) playing ? source.Play() : source.Stop();
}

}  // namespace

bool EngineSoundPlayer::ShouldRun() const {
    const DrivingLevel* level = DrivingLevel::current;
    if (!level) return isGasPressed || speed > kRollingSpeed;
    const VehicleControl* driven = level->DrivenCar();
    // In a level, only the engine of the car being driven may run, so this object must lie within
    // that car.
    return level->IsEngineStarted() && driven && Owner().IsWithin(driven->Owner());
}

void EngineSoundPlayer::OnLateFrame() {
    const bool running = ShouldRun();
    // Taken before `SetPlaying` starts the loop; afterwards `IsPlaying` could no longer show that
    // the engine has just started.
    const bool starting = running && !engineLoop->IsPlaying();
    SetPlaying(*engineLoop, running);
    if (starting && startSound) engineLoop->PlayOneShot(startSound);
    if (reverseLoop) SetPlaying(*reverseLoop, running && isReversing && speed > kRollingSpeed);

    const float seconds = Time::Delta();
    load = MoveTowards(load, isGasPressed ? 1 : 0, 5 * seconds);
    // `std::hypot` holds the idle speed at low revs and fades its share as they rise: 0 gives
    // 1100, and 3000 gives about 3195. Full load makes that 3545, a pitch of about 1.48 with the
    // default `loopRpm`.
    const float wantedRpm = running ? std::min(std::hypot(kIdleRpm, rpm) + load * kThrottleRpm, maxRpm) : kIdleRpm / 2;
    heardRpm = Lerp(heardRpm, wantedRpm, 8 * seconds);
    engineLoop->pitch = std::max(heardRpm, kIdleRpm / 2) / loopRpm;
    engineLoop->volume = (0.35f + 0.3f * load + 0.25f * Clamp01(speed / topSpeed)) * (isShifting ? 0.8f : 1);
}

void Mobile_RPMFeed::OnStart() {
    mycar = Owner().GetInParent<VehicleControl>();
    player = Sibling<EngineSoundPlayer>();
    if (!mycar || !player) return;
    player->maxRpm = MaxRPMLimit;
    player->topSpeed = mycar->carSetting.LimitForwardSpeed;
}

void Mobile_RPMFeed::OnFrame() {
    if (!mycar) {
        mycar = Owner().GetInParent<VehicleControl>();
    } else if (player) {
        player->rpm = mycar->motorRPM;
        player->speed = mycar->speed;
        player->isShifting = mycar->isShifting;
        if (player->reverseLoop) player->isReversing = mycar->Backward;
        // A gear change counts as lifting off, so `load` dips during the shift.
        player->isGasPressed = mycar->isGasOn && !mycar->isShifting;
    }
}

void ControlEngineVolume::UpdateVolume() {
    for (Component* component : Owner().Components()) {
        // The setting is a mixer level in decibels; a source takes a share of full volume.
        if (auto* source = dynamic_cast<AudioSource*>(component))
            source->volume = std::min(1.f, AudioMixer::GainOf(QelGameConstants::EngineVolume));
    }
}

void CrashSound::OnCollisionEnter(const Collision& collision) {
    constexpr float kSoftestImpact = 0.7f, kLoudestImpact = 8;
    // Only the speed along the contact normal counts, so a fast scrape along a wall can stay
    // silent. An impact of 4 plays at 0.625, halfway from 0.25 to 1.
    const float impact = std::abs(Dot(collision.relativeVelocity, collision.normal));
    if (impact < kSoftestImpact || source->IsPlaying()) return;
    source->volume = Lerp(0.25f, 1, impact / kLoudestImpact);
    source->Play();
}

}  // namespace tarnhill
