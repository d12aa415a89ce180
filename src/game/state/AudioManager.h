#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace tarnhill {

/// Holds the shared clips and the mixer, applies the stored volumes and silences the game while it is in the
/// background. Kept across scene loads.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    std::vector<AudioClipPtr> BGAudio;  ///< The background music.
    AudioClipPtr honkAudio;
    AudioClipPtr blipAudio;  ///< The indicator's tick.
    /// Exposes "MasterVolume" and "EngineVolume"; horn and indicators play through its group "Master/SFX".
    AudioMixer* _audioMaster = &AudioMixer::Main();

    /// Silences the master level, or restores the stored one. Does nothing while there is no instance.
    static void SetMuted(bool muted);
    /// The effects volume as a level of the mixer, in decibels.
    static float EffectsLevel();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppFocus(bool focused) override { SetMuted(!focused); }
    void OnAppPause(bool paused) override { SetMuted(paused); }
};

}  // namespace tarnhill
