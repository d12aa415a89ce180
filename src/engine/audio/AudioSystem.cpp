/*
 * Advances every voice by real time and mirrors the audible ones on the output. On an update, a
 * voice that is over is silenced and later erased; for the others `MixOf` works out gain, pitch
 * and pause, `Feed` passes them to a channel, and then the position moves on. That position is
 * counted here and not read back from the card, so voices also run out without an output. The
 * system owns the voices, and sources hold weak pointers to them.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"

namespace tarnhill {
namespace {

constexpr float kSpeedOfSound = 343;
constexpr float kLargestDopplerShift = 0.2f;  ///< Also hides the jump of a camera cut.

AudioSystem* current = nullptr;

void PlaceInSpace(Voice& voice, const AudioListener& listener, float realSeconds, AudioOutput::Mix& mix) {
    const AudioSource& source = *voice.source;
    const Vec3 offset =
        listener.Owner().InverseTransformDirection(source.Owner().Position() - listener.Owner().Position());
    const float distance = Length(offset);
    // With distances of 3 and 60, a sound at 31.5 has a nearness of 0.5, so a gain of 0.25 at full
    // blend.
    const float nearness = 1 - InverseLerp(source.minDistance, source.maxDistance, distance);
    mix.gain *= Lerp(1, nearness * nearness, source.spatialBlend);
    mix.direction = Normalized(offset);

    const std::optional<float> before = std::exchange(voice.lastDistance, distance);
    // The first measurement has nothing to compare with, and an update of 0 seconds, as from
    // `SetSuspended`, would divide by zero.
    if (!before || realSeconds <= 0) return;
    // Closing in at 34.3 units a second with a level of 1 gives a shift of 0.1, so the pitch rises
    // by a tenth.
    const float shift = source.dopplerLevel * (*before - distance) / realSeconds / kSpeedOfSound;
    mix.pitch *= 1 + Clamp(shift, -kLargestDopplerShift, kLargestDopplerShift);
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> sink) : output(std::move(sink)) { current = this; }

AudioSystem::~AudioSystem() {
    SetOutput(nullptr);
    current = nullptr;
}

AudioSystem& AudioSystem::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> sink) {
    // Channels belong to the old output and must be closed while it exists. The voices keep their
    // positions, so the next update reopens them on the new output where they were.
    for (const auto& voice : voices) Silence(*voice);
    output = std::move(sink);
}

std::weak_ptr<Voice> AudioSystem::Start(Voice voice) {
    if (!voice.clip) return {};
    return voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void AudioSystem::SetSuspended(bool value) {
    suspended = value;
    // Applies the pause or resumption to the channels at once, without moving time on.
    Update(0);
}

void AudioSystem::Update(float realSeconds) {
    for (const auto& entry : voices) {
        Voice& voice = *entry;
        // A voice that had a source ends when that source is gone; a detached one just runs to its
        // end. Looping voices are wrapped below before they are tested here again.
        voice.ended |= (!voice.detached && !voice.source) || voice.position >= voice.clip->Length();
        if (voice.ended) {
            Silence(voice);
            continue;
        }
        const AudioOutput::Mix mix = MixOf(voice, realSeconds);
        // Comes before the position moves, so that a new channel opens at the point the voice has
        // reached.
        if (output) Feed(voice, mix);
        if (!mix.paused) voice.position += realSeconds * mix.pitch;
        if (mix.loop) voice.position = Repeat(voice.position, voice.clip->Length());
    }
    // Releases the owning pointers, which makes the sources' weak ones expire.
    std::erase_if(voices, [](const auto& voice) { return voice->ended; });
}

AudioOutput::Mix AudioSystem::MixOf(Voice& voice, float realSeconds) const {
    const AudioSource* source = voice.source;
    // A voice without a source goes to the SFX group, while a source that names no output goes to
    // the master.
    const AudioGroup* group = source ? source->output : AudioMixer::Main().FindGroup("Master/SFX");
    if (!group) group = AudioMixer::Main().FindGroup("Master");
    AudioOutput::Mix mix{.gain = voice.volume * AudioListener::volume * group->Gain(),
                         .paused = voice.paused || suspended || AudioListener::paused};
    if (!source) return mix;

    const bool silent = source->mute || (source->silentWhenFrozen && Time::Scale() == 0);
    mix.gain *= silent ? 0 : Clamp01(source->volume);
    // The lower limit keeps an unpaused voice moving, so that it can reach its end.
    mix.pitch = Clamp(source->pitch, 0.05f, 8);
    mix.loop = source->loop && !voice.oneShot;
    const AudioListener* listener = AudioListener::Current();
    if (output && listener && source->spatialBlend > 0) PlaceInSpace(voice, *listener, realSeconds, mix);
    return mix;
}

void AudioSystem::Feed(Voice& voice, const AudioOutput::Mix& mix) {
    if (voice.channel) {
        output->Adjust(voice.channel, mix);
    } else if (mix.gain > 0) {
        voice.channel = output->Open(voice.clip, voice.position, mix);
    }
}

void AudioSystem::Silence(Voice& voice) {
    if (voice.channel) output->Close(std::exchange(voice.channel, 0));
}

}  // namespace tarnhill
