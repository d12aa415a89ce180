/*
 * Connects the sound sliders and the on and off toggles to the stored volumes, the mixer and the
 * tap log. Enabling the component copies the stored state into the controls; from then on, changes
 * flow the other way, from control to stored value to mixer. Changing a volume and reporting the
 * use of a slider are separate operations.
 */
#include "game/menus/settings/SoundControl.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/core/GameManager.h"
#include "game/menus/settings/SettingsHelpers.h"
#include "game/state/AudioManager.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

using Qel = QelGameConstants;
using Vantrel::GameManager;

void SoundControl::OnCreate() {
    SourceForEvent = Scenes::Active().Name() == "Settings" ? "settings" : "pause_screen_sounds";
}

void SoundControl::InitialSetup() {
    // The controls are set without notifying, because otherwise opening the window would run the
    // change handlers and could log a tap that nobody made.
    SfxSlider->SetValueWithoutNotify(GameManager::Instance()->EffectAudioVolume());
    MusicSlider->SetValueWithoutNotify(GameManager::Instance()->BackGroundAudioVolume());
    // The same in the pause window as in the settings: there, toggles shown the other way round would offer
    // "sound on" while the sound plays, and a tap meant to silence the game would keep it playing.
    const bool audible = Qel::MasterVolume > AudioMixer::kSilence;
    SoundON->SetIsOnWithoutNotify(audible);
    SoundOFF->SetIsOnWithoutNotify(!audible);
}

void SoundControl::MusicVolumeChanged(float volume) { GameManager::Instance()->SetBackGroundAudioVolume(volume); }

void SoundControl::SfxVolumeChanged(float volume) {
    // Stored before the mixer is set, because EffectsLevel() takes no argument and can only work
    // from what is already stored.
    GameManager::Instance()->SetEffectAudioVolume(volume);
    _audioMaster->SetFloat("SFXVolume", AudioManager::EffectsLevel());
}

void SoundControl::EngineVolumeChanged(float decibels) {
    Qel::EngineVolume = decibels;
    _audioMaster->SetFloat("EngineVolume", decibels);
}

void SoundControl::MasterVolumeChanged(float decibels) {
    Qel::MasterVolume = decibels;
    _audioMaster->SetFloat("MasterVolume", decibels);
}

void SoundControl::OnSfxVolumeChanged() const { LogTapFrom(SourceForEvent, "sfx"); }

void SoundControl::OnMasterVolumeChanged() const { LogTapFrom(SourceForEvent, "music"); }

void SoundControl::SoundOn(bool isOn) {
    // Only the toggle that is turned on acts. When one goes on as the other goes off, this gives
    // one log entry and one volume change for the tap. The 0 is in decibels, so it means full
    // level and not silence.
    if (isOn) Switch("sound_on", 0);
}

void SoundControl::SoundOff(bool isOn) {
    if (isOn) Switch("sound_off", AudioMixer::kSilence);
}

void SoundControl::Switch(const char* button, float decibels) {
    LogTapFrom(*Qel::CurrentScene == "Settings" ? SourceForEvent : "pause_screen_sounds", button);
    MasterVolumeChanged(decibels);
}

}  // namespace tarnhill
