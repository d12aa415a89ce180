#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

namespace tarnhill {

/// One playing of a clip.
struct Voice {
    AudioClipPtr clip;
    Ref<AudioSource> source;
    bool detached = false;  ///< It never had a source.
    bool oneShot = false;
    float volume = 1;
    float position = 0;  ///< Seconds into the clip.
    bool paused = false;
    bool ended = false;
    std::optional<float> lastDistance;
    AudioOutput::Channel channel = 0;
};

/// Keeps the voices' time and feeds the audible ones to the output. Internal to the engine.
class AudioSystem {
public:
    /// With no output the voices run in silence.
    explicit AudioSystem(std::unique_ptr<AudioOutput> sink);
    AudioSystem(const AudioSystem&) = delete;
    ~AudioSystem();

    static AudioSystem& Current();

    std::weak_ptr<Voice> Start(Voice voice);
    void Update(float realSeconds);
    /// Holds every sound while the app is in the background.
    void SetSuspended(bool value);
    void SetOutput(std::unique_ptr<AudioOutput> sink);

private:
    AudioOutput::Mix MixOf(Voice& voice, float realSeconds) const;
    void Feed(Voice& voice, const AudioOutput::Mix& mix);
    void Silence(Voice& voice);

    std::unique_ptr<AudioOutput> output;
    std::vector<std::shared_ptr<Voice>> voices;
    bool suspended = false;
};

}  // namespace tarnhill
