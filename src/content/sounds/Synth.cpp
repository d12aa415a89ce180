/*
 * Generates and mixes the raw signals from which sounds are composed. The Add functions each
 * describe a signal over time and let Mix add it to what the buffer already holds, so calls can be
 * layered. MakeClip wraps a recipe of such calls and scales the finished buffer to one peak level.
 */
#include "content/sounds/Synth.h"

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace tarnhill::Synth {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
// Stays below half the sample rate, above which a partial would fold back as a false lower tone.
constexpr float kHighestPartial = 0.45f * kRate;

// Calls the signal once a sample, in order, which the callers with a running phase, gain or filter
// rely on. The position wraps at the end of the buffer, which must not be empty.
template <class Signal>
void Mix(Samples& samples, float start, float length, Signal signal) {
    auto at = static_cast<std::size_t>(start * kRate) % samples.size();
    for (long i = 0, count = std::lround(length * kRate); i < count; ++i) {
        samples[at] += signal(static_cast<float>(i) / kRate);
        if (++at == samples.size()) at = 0;
    }
}

/// The coefficient of a one-pole low-pass filter.
float Smoothing(float cutoff) { return 1 - std::exp(-2 * kPi * cutoff / kRate); }

// Rises over 2 ms to avoid a click, then falls with the cube of the time left: an eighth remains
// halfway through.
float DyingAway(float time, float length) {
    const float left = 1 - time / length;
    return Clamp01(time / 0.002f) * left * left * left;
}

}  // namespace

float Pitch(float note) { return 440 * std::exp2((note - 69) / 12); }

float Sine(double cycles) {
    constexpr int kSteps = 4096;
    static const auto kTable = [] {
        std::array<float, kSteps> table{};
        for (int i = 0; i < kSteps; ++i) table[i] = std::sin(2 * kPi * static_cast<float>(i) / kSteps);
        return table;
    }();
    // The mask keeps the fraction of a cycle and works only because the table size is a power of
    // two. It also holds for negative phases: step -1 becomes 4095.
    return kTable[static_cast<long long>(cycles * kSteps) & (kSteps - 1)];
}

void AddTone(Samples& samples, const Instrument& instrument, float start, float length, float frequency, float gain) {
    const std::size_t partials =
        std::min(instrument.harmonics.size(), static_cast<std::size_t>(kHighestPartial / frequency));
    // The factor for one sample; applied at each sample, it lowers the gain by e over the decay
    // time.
    const float fade = instrument.decay > 0 ? std::exp(-1 / (instrument.decay * kRate)) : 1;
    Mix(samples, start, length, [&](float time) {
        float value = 0;
        for (std::size_t i = 0; i < partials; ++i)
            value += instrument.harmonics[i] * Sine(double{time} * frequency * double(i + 1));
        gain *= fade;
        return value * gain * Clamp01(time / instrument.attack) * Clamp01((length - time) / instrument.release);
    });
}

void AddSweep(Samples& samples, float start, float length, float fromFrequency, float toFrequency, float gain) {
    double phase = 0;
    Mix(samples, start, length, [&](float time) {
        // The phase is summed step by step because the frequency changes. The glide is even in
        // pitch: halfway from 100 to 400 Hz it is at 200, so neither end may be zero.
        phase += fromFrequency * std::pow(toFrequency / fromFrequency, time / length) / kRate;
        return Sine(phase) * gain * DyingAway(time, length);
    });
}

void AddNoise(Samples& samples, float start, float length, float lowest, float highest, float gain, bool steady) {
    // The seed comes from the arguments, so a sound gets the same noise each time it is composed.
    RandomStream random(static_cast<std::uint64_t>(start * kRate + highest));
    const float keep = Smoothing(highest), drop = Smoothing(lowest);
    float once = 0, twice = 0, rumble = 0;
    Mix(samples, start, length, [&](float time) {
        once += (random.Range(-1.f, 1.f) - once) * keep;
        twice += (once - twice) * keep;
        // Following the slow part of the noise and subtracting it removes what lies below
        // `lowest`.
        rumble += (twice - rumble) * drop;
        return (twice - rumble) * gain * (steady ? 1 : DyingAway(time, length));
    });
}

void AddSignal(Samples& samples, const std::function<float(float time)>& signal) {
    Mix(samples, 0, static_cast<float>(samples.size()) / kRate, signal);
}

AudioClipPtr MakeClip(std::string name, float length, float peak, AudioClip::Synthesiser compose) {
    return std::make_shared<AudioClip>(std::move(name), length, [peak, compose](Samples& samples) {
        compose(samples);
        // Starting above zero keeps a silent buffer from causing a division by zero.
        float loudest = 1e-6f;
        for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
        for (float& sample : samples) sample *= peak / loudest;
    });
}

}  // namespace tarnhill::Synth
