/*
 * Starts or stops the music source held by the game manager, and does nothing while there is no
 * manager or source.
 */
#include "framework/ui/effects/AudioComponents.h"

namespace tarnhill::Vantrel {

void StartStopBackgroundMusic::Apply(ModeType mode) {
    AudioSource* music = GameManager::IsActive() ? GameManager::Instance()->BackGroundAudioSource.Get() : nullptr;
    if (!music) return;
    if (mode == ModeType::Play && !music->IsPlaying()) music->Play();
    if (mode == ModeType::Stop) music->Stop();
}

}  // namespace tarnhill::Vantrel
