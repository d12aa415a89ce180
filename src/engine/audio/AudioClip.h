#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarnhill {

/// A mono sound. Its samples are made when it is first heard, so a silent run never pays for them.
class AudioClip {
public:
    static constexpr int kSampleRate = 22050;
    /// Fills a zeroed buffer of the clip's length with samples from -1 to 1.
    using Synthesiser = std::function<void(std::vector<float>& samples)>;

    AudioClip(std::string clipName, float lengthSeconds, Synthesiser make)
        : name(std::move(clipName)), length(lengthSeconds), synthesise(std::move(make)) {}

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    std::vector<float> Samples() const;

private:
    std::string name;
    float length;
    Synthesiser synthesise;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace tarnhill
