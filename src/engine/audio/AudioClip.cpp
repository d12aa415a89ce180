/*
 * Makes a clip's samples afresh on each call, in a buffer that holds at least one sample.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace tarnhill {

std::vector<float> AudioClip::Samples() const {
    std::vector<float> samples(std::max(std::lround(length * kSampleRate), 1L));
    synthesise(samples);
    return samples;
}

}  // namespace tarnhill
