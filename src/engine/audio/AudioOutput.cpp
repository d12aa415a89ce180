/*
 * Plays clips through OpenAL, on the default device or into a loopback that `Render` reads. Both
 * ways of opening go through `Start`, which creates the context and makes it current, as the later
 * OpenAL calls need. `Open` turns a clip into a source on a buffer shared by that clip's channels,
 * and `Adjust` applies a mix and starts or pauses it.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"

namespace tarnhill {

// A plain pair of handles that frees nothing itself: `Start` closes the device on failure, and the
// destructor of `AudioOutput` releases both.
struct AudioOutput::Card {
    ALCdevice* device;
    ALCcontext* context = nullptr;
};

AudioOutput::AudioOutput(std::unique_ptr<Card> opened) : card(std::move(opened)) {}

std::unique_ptr<AudioOutput> AudioOutput::OpenDefault() {
    auto output = Start({alcOpenDevice(nullptr)}, nullptr);
    if (!output) Log::Info("There is no sound card; the game is silent");
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    // Key and value pairs ended by a 0. A loopback device has no hardware format to fall back on,
    // so it is told one: stereo floats at the clips' own rate.
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              AudioClip::kSampleRate,
                              0};
    return Start({alcLoopbackOpenDeviceSOFT(nullptr)}, attributes);
}

std::unique_ptr<AudioOutput> AudioOutput::Start(Card card, const int* attributes) {
    if (!card.device) return nullptr;
    card.context = alcCreateContext(card.device, attributes);
    if (!card.context) {
        alcCloseDevice(card.device);
        return nullptr;
    }
    alcMakeContextCurrent(card.context);
    alDistanceModel(AL_NONE);  // The gain that a channel is given already allows for distance.
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::make_unique<Card>(card)));
}

AudioOutput::~AudioOutput() {
    // The buffers go first, while their context is still current, and the device goes last.
    // Channels must be closed before this, because OpenAL refuses to delete a buffer that a source
    // still uses.
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(card->context);
    alcCloseDevice(card->device);
}

unsigned AudioOutput::BufferOf(const AudioClipPtr& clip) {
    // A new clip gets a 0 entry here, which marks it as not yet loaded; `alGenBuffers` then writes
    // the name through the reference. The map's key also keeps the clip alive as long as the
    // output.
    unsigned& buffer = buffers[clip];
    if (buffer == 0) {
        const std::vector<float> samples = clip->Samples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<int>(samples.size() * sizeof(float)),
                     AudioClip::kSampleRate);
    }
    return buffer;
}

AudioOutput::Channel AudioOutput::Open(const AudioClipPtr& clip, float startSeconds, const Mix& mix) {
    Channel channel = 0;
    alGenSources(1, &channel);
    // `alGenSources` leaves the 0 in place when it fails.
    if (channel == 0) return 0;
    alSourcei(channel, AL_BUFFER, static_cast<int>(BufferOf(clip)));
    // Positions are relative to the listener, so a zero direction puts the sound at the ears.
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(channel, AL_SEC_OFFSET, startSeconds);
    // A new source is in the initial state, so this also starts it, unless the mix is paused.
    Adjust(channel, mix);
    return channel;
}

void AudioOutput::Adjust(Channel channel, const Mix& mix) {
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loop);
    alSource3f(channel, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);  // OpenAL looks down -z.

    int state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    if (mix.paused && state == AL_PLAYING) alSourcePause(channel);
    // A stopped source is left alone: playing it again would restart a finished clip from its
    // beginning.
    if (!mix.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
}

void AudioOutput::Close(Channel channel) { alDeleteSources(1, &channel); }

std::vector<float> AudioOutput::Render(int frames) {
    // Two samples per frame: 100 frames fill 200 floats.
    std::vector<float> samples(frames * 2);
    alcRenderSamplesSOFT(card->device, samples.data(), frames);
    return samples;
}

}  // namespace tarnhill
