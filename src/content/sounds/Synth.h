#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"

/// The building blocks of the game's sounds. Times are seconds and frequencies hertz.
namespace tarnhill::Synth {

using Samples = std::vector<float>;

/// The tone colour and envelope of a note.
struct Instrument {
    std::vector<float> harmonics;  ///< The strength of the fundamental and of each multiple of it.
    float attack = 0.005f;
    float decay = 0;  ///< Loudness falls by e in this time; 0 holds it.
    float release = 0.03f;
};

/// A note number as keyboards count them: 60 is middle C.
float Pitch(float note);

// What reaches past the end of the buffer goes on at its start, so a loop has no seam.

void AddTone(Samples& samples, const Instrument& instrument, float start, float length, float frequency, float gain);
/// A sine that glides between two frequencies while it dies away.
void AddSweep(Samples& samples, float start, float length, float fromFrequency, float toFrequency, float gain);
/// Noise between two frequencies; it dies away over `length` unless it is `steady`.
void AddNoise(Samples& samples, float start, float length, float lowest, float highest, float gain,
              bool steady = false);
void AddSignal(Samples& samples, const std::function<float(float time)>& signal);
/// A unit sine of a phase counted in cycles.
float Sine(double cycles);

/// A clip whose loudest sample is `peak`.
AudioClipPtr MakeClip(std::string name, float length, float peak, AudioClip::Synthesiser compose);

}  // namespace tarnhill::Synth
