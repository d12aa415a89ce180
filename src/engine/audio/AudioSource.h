#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace tarnhill {

struct AudioGroup;
struct Voice;

/// Plays clips from its object's position. Playback runs on real time, the same with and without a sound card, and
/// stops when the source is disabled.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    const AudioGroup* output = nullptr;  ///< The mixer's master group when null.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// A sound of the simulated world, such as an engine, is silent while the time scale is 0.
    bool silentWhenFrozen = false;
    float spatialBlend = 0;  ///< 0 is heard alike everywhere; 1 is placed, and fades with distance.
    float minDistance = 3;   ///< Full volume up to here...
    float maxDistance = 60;  ///< ...and silence from here on.
    float dopplerLevel = 0;

    /// Starts `clip` from its beginning, or goes on after `Pause`.
    void Play();
    void Pause();
    /// Stops one-shots too.
    void Stop();
    bool IsPlaying() const;
    /// Plays over whatever else the source is playing.
    void PlayOneShot(AudioClipPtr sound, float volumeScale = 1);

    /// Plays a sound that belongs to no object and outlasts a scene load, such as a button's tap.
    static void PlayDetached(AudioClipPtr sound, float volume = 1);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::weak_ptr<Voice> voice;
    std::vector<std::weak_ptr<Voice>> oneShots;
};

}  // namespace tarnhill
