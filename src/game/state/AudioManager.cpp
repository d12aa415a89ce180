/*
 * Sets the mixer's master, engine and effects levels at start; the focus and pause callbacks mute
 * through the claimed instance.
 */
#include "game/state/AudioManager.h"

#include "framework/core/GameManager.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {

void AudioManager::SetMuted(bool muted) {
    if (!instance) return;
    instance->_audioMaster->SetFloat("MasterVolume", muted ? AudioMixer::kSilence : *QelGameConstants::MasterVolume);
}

float AudioManager::EffectsLevel() {
    const Ref<Vantrel::GameManager> game = Vantrel::GameManager::Instance();
    // Volume 0 gives kSilence and 1 gives 0 decibels, which is also the answer without a game
    // manager.
    return game ? Lerp(AudioMixer::kSilence, 0.f, game->EffectAudioVolume()) : 0;
}

void AudioManager::OnCreate() { ClaimInstance(instance, *this); }

void AudioManager::OnStart() {
    SetMuted(false);
    _audioMaster->SetFloat("EngineVolume", QelGameConstants::EngineVolume);
    _audioMaster->SetFloat("SFXVolume", EffectsLevel());
}

}  // namespace tarnhill
