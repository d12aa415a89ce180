/*
 * Starts, pauses and ends voices that the audio system owns. The source keeps weak pointers to
 * them, so a voice that has finished and been dropped there simply stops locking here. Ending a
 * voice just sets a flag, and the system's next update closes its channel and removes it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace tarnhill {
namespace {

void End(const std::weak_ptr<Voice>& voice) {
    if (const auto playing = voice.lock()) playing->ended = true;
}

bool IsSounding(const std::weak_ptr<Voice>& voice) {
    const auto playing = voice.lock();
    return playing && !playing->ended && !playing->paused;
}

}  // namespace

void AudioSource::Play() {
    const auto held = voice.lock();
    // Resumes only if the paused voice still has the current clip. After `clip` has been changed,
    // the old voice ends and the new clip starts from 0.
    if (held && held->paused && !held->ended && held->clip == clip) {
        held->paused = false;
        return;
    }
    End(voice);
    if (Enabled() && Owner().ActiveInHierarchy()) voice = AudioSystem::Current().Start({.clip = clip, .source = this});
}

void AudioSource::Pause() {
    if (const auto playing = voice.lock()) playing->paused = true;
}

void AudioSource::Stop() {
    End(voice);
    // The exchange empties the list as well as ending its voices.
    for (const auto& shot : std::exchange(oneShots, {})) End(shot);
}

bool AudioSource::IsPlaying() const { return IsSounding(voice) || std::ranges::any_of(oneShots, IsSounding); }

void AudioSource::PlayOneShot(AudioClipPtr sound, float volumeScale) {
    if (!Enabled() || !Owner().ActiveInHierarchy()) return;
    // Drops the entries of finished shots, which would otherwise pile up with every call.
    std::erase_if(oneShots, [](const auto& shot) { return shot.expired(); });
    oneShots.push_back(AudioSystem::Current().Start(
        {.clip = std::move(sound), .source = this, .oneShot = true, .volume = volumeScale}));
}

void AudioSource::PlayDetached(AudioClipPtr sound, float volume) {
    AudioSystem::Current().Start({.clip = std::move(sound), .detached = true, .volume = volume});
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace tarnhill
