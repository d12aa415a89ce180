#include "game/state/AudioManager.h"

#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {

void AudioManager::SetMuted(bool muted) {
    if (!instance) return;
    instance->_audioMaster->SetFloat("MasterVolume", muted ? AudioMixer::kSilence : *QelGameConstants::MasterVolume);
}

void AudioManager::OnCreate() { ClaimInstance(instance, *this); }

void AudioManager::OnStart() {
    SetMuted(false);
    _audioMaster->SetFloat("EngineVolume", QelGameConstants::EngineVolume);
}

}  // namespace tarnhill
