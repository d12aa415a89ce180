#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

class AudioClip;
class AudioMixer;

/// Holds the shared clips and the mixer, applies the stored volumes and silences the game while it is in the
/// background. Kept across scene loads.
class AudioManager : public Component {
public:
    static constexpr float kSilence = -80;  ///< Decibels.
    static inline Ref<AudioManager> instance;

    std::vector<std::shared_ptr<AudioClip>> BGAudio;  ///< The background music.
    std::shared_ptr<AudioClip> honkAudio;
    std::shared_ptr<AudioClip> blipAudio;  ///< The indicator's tick.
    /// Exposes "MasterVolume" and "EngineVolume"; horn and indicators play through its group "Master/SFX".
    std::shared_ptr<AudioMixer> _audioMaster;

    /// Silences the master level, or restores the stored one. Does nothing while there is no instance.
    static void SetMuted(bool muted);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppFocus(bool focused) override { SetMuted(!focused); }
    void OnAppPause(bool paused) override { SetMuted(paused); }
};

}  // namespace tarnhill
