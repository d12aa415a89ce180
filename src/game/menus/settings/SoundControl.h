#pragma once

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace tarnhill {

class Slider;
class Toggle;

/// The volumes and the sound switch. The scene binds the controls to its operations.
class SoundControl : public Component {
public:
    AudioMixer* _audioMaster = &AudioMixer::Main();
    Ref<Slider> SfxSlider, MusicSlider;
    Ref<Toggle> SoundON, SoundOFF;
    std::string SourceForEvent;

    /// From 0 to 1.
    void MusicVolumeChanged(float volume);
    void SfxVolumeChanged(float volume);
    void EngineVolumeChanged(float decibels);
    void MasterVolumeChanged(float decibels);
    /// These only report that the effects or the music slider was used.
    void OnSfxVolumeChanged() const;
    void OnMasterVolumeChanged() const;
    void SoundOn(bool isOn);
    void SoundOff(bool isOn);

private:
    void OnCreate() override;
    void OnEnable() override { InitialSetup(); }

    void InitialSetup();
    void Switch(const char* button, float decibels);
};

}  // namespace tarnhill
