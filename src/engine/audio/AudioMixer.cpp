/*
 * Turns decibel levels, which are set and read by parameter name, into the linear gains that
 * playback multiplies by. A group's own gain is multiplied by its parent's up to the root, which
 * equals adding their decibels.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerLaunch.h"

namespace tarnhill {
namespace {

constexpr float kLoudest = 20;

}  // namespace

float AudioGroup::Gain() const {
    const float own = AudioMixer::GainOf(decibels);
    return parent ? own * parent->Gain() : own;
}

float AudioMixer::GainOf(float decibels) {
    // The level is capped at `kLoudest`: 20 dB gives a gain of 10, and 35 dB gives 10 too. -20 dB
    // gives 0.1.
    return decibels > kSilence ? std::pow(10.f, std::min(decibels, kLoudest) / 20) : 0;
}

AudioMixer::AudioMixer() {
    const AudioGroup& master = groups.emplace_back(AudioGroup{"Master", "MasterVolume"});
    // `groups` is a list, so `master` keeps its address while the groups that point to it are
    // added.
    groups.push_back({"Master/Engine", "EngineVolume", &master});
    groups.push_back({"Master/SFX", "SFXVolume", &master});
}

AudioMixer& AudioMixer::Main() {
    static PerLaunch<AudioMixer> mixer;
    return mixer;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto group = std::ranges::find(groups, parameter, &AudioGroup::parameter);
    if (group != groups.end()) group->decibels = decibels;
    return group != groups.end();
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = std::ranges::find(groups, parameter, &AudioGroup::parameter);
    return group == groups.end() ? std::nullopt : std::optional(group->decibels);
}

const AudioGroup* AudioMixer::FindGroup(std::string_view path) const {
    const auto group = std::ranges::find(groups, path, &AudioGroup::path);
    return group == groups.end() ? nullptr : &*group;
}

}  // namespace tarnhill
