#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarnhill {

/// A bus of the mixer. Its level adds to those of the groups above it.
struct AudioGroup {
    std::string path;       ///< Such as "Master/SFX".
    std::string parameter;  ///< The name under which its level is exposed.
    const AudioGroup* parent = nullptr;
    float decibels = 0;

    /// The linear gain from this group to the output.
    float Gain() const;
};

/// The app's one mixer: "Master" ("MasterVolume") with "Master/Engine" ("EngineVolume") and "Master/SFX"
/// ("SFXVolume") below it. Levels are decibels, and -80 is silence.
class AudioMixer {
public:
    static constexpr float kSilence = -80;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    static AudioMixer& Main();
    /// The linear gain of a level in decibels: 0 at `kSilence` and below, 1 at 0 dB.
    static float GainOf(float decibels);

    /// False when no such level is exposed.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;
    const AudioGroup* FindGroup(std::string_view path) const;

private:
    std::list<AudioGroup> groups;
};

}  // namespace tarnhill
