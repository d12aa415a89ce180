#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace tarnhill {

class AudioSource;
class VehicleControl;

/// Turns the state of an engine into sound. In a level it is silent until the HUD has started the engine; elsewhere
/// it runs only while the car is driven, so a car on show makes no noise.
class EngineSoundPlayer : public Component {
public:
    Ref<AudioSource> engineLoop;
    Ref<AudioSource> reverseLoop;  ///< The reversing warning; optional.
    AudioClipPtr startSound;
    float loopRpm = 2400;  ///< The engine speed that `engineLoop` has at a pitch of 1.

    // Fed by `Mobile_RPMFeed`.
    float maxRpm = 7000;
    float topSpeed = 220;
    float rpm = 0;
    float speed = 0;
    bool isShifting = false;
    bool isReversing = false;
    bool isGasPressed = false;

private:
    void OnLateFrame() override;
    bool ShouldRun() const;

    float heardRpm = 0;
    float load = 0;  ///< Eases between 0 when coasting and 1 under throttle.
};

/// Hands the state of the car above it to the `EngineSoundPlayer` on its object.
class Mobile_RPMFeed : public Component {
public:
    float MaxRPMLimit = 7000;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<VehicleControl> mycar;
    Ref<EngineSoundPlayer> player;
};

/// Gives the audio sources on its object the stored engine volume.
class ControlEngineVolume : public Component {
public:
    void UpdateVolume();

private:
    void OnCreate() override { UpdateVolume(); }
};

/// Plays a crash as loud as the impact was hard.
class CrashSound : public Component {
public:
    Ref<AudioSource> source;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// These two only name a scene's audio sources.
class ControlMusic : public Component {
public:
    Ref<AudioSource> myAudio;
};

class ControlSFX : public Component {
public:
    std::vector<Ref<AudioSource>> myAudio;
};

}  // namespace tarnhill
