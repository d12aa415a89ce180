/*
 * Composes the game's effects from tones, sweeps, noise and free signals. The public functions
 * pass a name, a length, a peak and a recipe to Shared, directly or through Jingle and Chord, and
 * Shared keeps one clip for each name. Gains inside a recipe matter only relative to each other,
 * because MakeClip scales the result to the peak. Loops also need signals that fit their length in
 * whole cycles, or a click would be heard at the seam.
 */
#include "content/sounds/Sounds.h"

#include <map>

#include "content/sounds/Synth.h"
#include "engine/core/Math.h"

namespace tarnhill::Sounds {
namespace {

using namespace Synth;

const Instrument kChime{{1, 0.3f, 0, 0.12f}, 0.003f, 0.16f};
const Instrument kBrass{{1, 0.7f, 0.5f, 0.3f, 0.2f, 0.1f}, 0.02f, 0.7f, 0.06f};
// A decay of 0 keeps the reed at full strength until its release, which suits horns; the chime and
// brass fade as they ring.
const Instrument kReed{{1, 0.8f, 0.9f, 0.6f, 0.5f, 0.35f, 0.25f, 0.15f}, 0.015f, 0, 0.05f};

/// Everyone who asks for a sound shares one clip.
AudioClipPtr Shared(const std::string& name, float length, float peak, AudioClip::Synthesiser compose) {
    static std::map<std::string, AudioClipPtr> clips;
    // The name is the whole key. A second recipe under a name already in use would be ignored and
    // the first clip returned, so names must be unique.
    AudioClipPtr& clip = clips[name];
    if (!clip) clip = MakeClip(name, length, peak, std::move(compose));
    return clip;
}

/// Notes one after another, the last held for `tail`.
AudioClipPtr Jingle(const std::string& name, const Instrument& instrument, std::vector<float> notes, float spacing,
                    float tail, float peak) {
    // Coin has two notes 0.07 s apart and a tail of 0.4 s, which makes 0.47 s.
    const float length = spacing * static_cast<float>(notes.size() - 1) + tail;
    return Shared(name, length, peak, [=](Samples& samples) {
        float start = 0;
        for (const float& note : notes) {
            // The last note is recognised by its address, not its value, as a tune may repeat a
            // note; this is why the loop takes references. Earlier notes ring for 1.5 spacings and
            // overlap the next one, but are cut at the end of the clip so that they do not wrap
            // round to its start.
            const float held = &note == &notes.back() ? tail : std::min(spacing * 1.5f, length - start);
            AddTone(samples, instrument, start, held, Pitch(note), 1);
            start += spacing;
        }
    });
}

/// A click or a thud: a burst of noise over a falling tone.
void AddKnock(Samples& samples, float start, float length, float frequency) {
    AddSweep(samples, start, length, frequency, frequency * 0.55f, 1);
    AddNoise(samples, start, length * 0.6f, frequency, frequency * 6, 1.5f);
}

// Holds all the frequencies together for the whole clip. They may add up to more than 1, which the
// scaling to `peak` evens out.
AudioClipPtr Chord(const std::string& name, std::vector<float> frequencies, float length, float peak) {
    return Shared(name, length, peak, [=](Samples& samples) {
        for (const float frequency : frequencies) AddTone(samples, kReed, 0, length, frequency, 1);
    });
}

struct EngineCharacter {
    const char* name;
    int cylinders;
    float brightness;  ///< How slowly the overtones fall off, 0 to 1.
    float lumpiness;   ///< The strength of the partials between the firing frequency's multiples.
    float clatter;
};

/// A four-stroke engine repeats every two turns, so every partial is a multiple of that cycle and the loop is exact.
void ComposeEngine(Samples& samples, const EngineCharacter& engine) {
    // 2400 turns a minute are 40 a second, so there are 20 two-turn cycles a second.
    constexpr float kCycle = kEngineLoopRpm / 120;
    constexpr int kPartials = 72;
    // The hiss gets a buffer of its own so that it can be shaped before it is mixed in. It covers
    // one second, the length that EngineLoop asks for.
    Samples hiss(samples.size());
    AddNoise(hiss, 0, 1, 200, 1800, engine.clatter, true);
    std::size_t at = 0;
    AddSignal(samples, [&](float time) {
        // The hiss swells from nothing to double strength once for each firing: 80 times a second
        // with four cylinders. `at` steps through the buffer in time with AddSignal, which calls
        // this once a sample and in order.
        return hiss[at++] * (1 + Sine(time * kCycle * static_cast<float>(engine.cylinders)));
    });
    for (int partial = 2; partial <= kPartials; ++partial) {
        const float order = static_cast<float>(partial) / static_cast<float>(engine.cylinders);
        // Multiples of the cylinder count are the firing tones and keep full strength; the rest
        // are scaled by the lumpiness. For the small engine, partial 4 gets 0.62, and partial 6
        // gets 0.62^1.5 * 0.14, about 0.07.
        const float strength =
            std::pow(engine.brightness, order) * (partial % engine.cylinders == 0 ? 1 : engine.lumpiness);
        // Scatters the starting phases so that the partials do not all peak together, which would
        // turn the hum into sharp pulses.
        const float phase = Repeat(static_cast<float>(partial * partial) * 0.381f, 1);
        AddSignal(samples,
                  [&](float time) { return strength * Sine(time * kCycle * static_cast<float>(partial) + phase); });
    }
}

}  // namespace

AudioClipPtr Tap() {
    return Shared("Tap", 0.08f, 0.35f, [](Samples& s) { AddSweep(s, 0, 0.08f, 620, 980, 1); });
}

AudioClipPtr Whoosh() {
    return Shared("Whoosh", 0.3f, 0.18f, [](Samples& s) {
        AddNoise(s, 0, 0.3f, 1200, 2600, 1);
        // Reversing turns noise that dies away into noise that swells. It must come before the
        // second burst, which is meant to die away.
        std::ranges::reverse(s);
        AddNoise(s, 0.2f, 0.1f, 600, 1500, 0.4f);
    });
}

AudioClipPtr Coin() { return Jingle("Coin", kChime, {88, 95}, 0.07f, 0.4f, 0.35f); }
AudioClipPtr Star() { return Jingle("Star", kChime, {84, 88, 91, 96}, 0.05f, 0.5f, 0.4f); }
AudioClipPtr Message() { return Jingle("Message", kChime, {76, 81}, 0.1f, 0.35f, 0.25f); }
AudioClipPtr Reward() { return Jingle("Reward", kChime, {79, 84, 88}, 0.08f, 0.45f, 0.4f); }
AudioClipPtr Penalty() { return Jingle("Penalty", kReed, {55, 51}, 0.16f, 0.3f, 0.35f); }
AudioClipPtr Checkpoint() { return Jingle("Checkpoint", kChime, {81, 88}, 0.09f, 0.45f, 0.35f); }
AudioClipPtr Unlock() { return Jingle("Unlock", kChime, {72, 76, 79, 84, 88, 91, 96}, 0.06f, 0.6f, 0.45f); }
AudioClipPtr Win() { return Jingle("Win", kBrass, {67, 72, 76, 79, 76, 79, 84}, 0.13f, 0.9f, 0.5f); }
AudioClipPtr Lose() { return Jingle("Lose", kBrass, {62, 61, 60, 59}, 0.3f, 0.9f, 0.4f); }

AudioClipPtr EngineLoop(EngineVoice voice) {
    // Indexed by EngineVoice, so the rows must stay in the order of that enum.
    static constexpr EngineCharacter kEngines[] = {{"Small engine", 4, 0.62f, 0.14f, 0.35f},
                                                   {"Sport engine", 6, 0.76f, 0.16f, 0.3f},
                                                   {"Muscle engine", 8, 0.5f, 0.6f, 0.4f},
                                                   {"Diesel engine", 3, 0.74f, 0.25f, 1.1f}};
    const EngineCharacter& engine = kEngines[static_cast<int>(voice)];
    return Shared(engine.name, 1, 0.6f, [engine](Samples& s) { ComposeEngine(s, engine); });
}

AudioClipPtr EngineStart() {
    return Shared("Engine start", 1.2f, 0.55f, [](Samples& s) {
        // Five cranks 0.11 s apart. The last ends at 0.58 s, just after the engine catches at 0.55
        // s, so the two overlap.
        for (int turn = 0; turn < 5; ++turn) {
            AddSweep(s, 0.11f * static_cast<float>(turn), 0.14f, 330, 210, 0.35f);
            AddKnock(s, 0.11f * static_cast<float>(turn), 0.12f, 80);
        }
        for (const float overtone : {1.f, 2.f, 3.f, 4.5f})
            AddSweep(s, 0.55f, 0.65f, 95 * overtone, 45 * overtone, 1.2f / overtone);
    });
}

AudioClipPtr GearShift() {
    return Shared("Gear shift", 0.16f, 0.25f, [](Samples& s) {
        AddKnock(s, 0, 0.05f, 400);
        AddKnock(s, 0.06f, 0.1f, 160);
    });
}

AudioClipPtr ReverseBeepLoop() {
    // The tone fills 0.35 s of the 0.8 s clip; the silence after it makes the gap between beeps.
    return Shared("Reverse beep", 0.8f, 0.2f, [](Samples& s) { AddTone(s, {{1, 0, 0.15f}}, 0, 0.35f, 1040, 1); });
}

AudioClipPtr BoostLoop() {
    return Shared("Boost", 1, 0.35f, [](Samples& s) { AddNoise(s, 0, 1, 500, 3200, 1, true); });
}

AudioClipPtr SkidLoop() {
    return Shared("Skid", 1, 0.4f, [](Samples& s) {
        AddNoise(s, 0, 1, 900, 2400, 1.6f, true);
        // All these frequencies are whole numbers, so the squeal ends the one-second clip at the
        // phase where it began. A value such as 880.5 would click at the seam.
        AddSignal(s, [](float t) {
            return 0.4f * Sine(880 * t + Sine(7 * t) + 0.3f * Sine(31 * t)) +
                   0.2f * Sine(1310 * t + 1.4f * Sine(11 * t));
        });
    });
}

AudioClipPtr Crash() {
    return Shared("Crash", 0.8f, 0.8f, [](Samples& s) {
        AddKnock(s, 0, 0.35f, 110);
        AddNoise(s, 0, 0.5f, 250, 3500, 1.8f);
        // Higher rings start slightly later: 430 Hz after about 0.014 s and 4150 Hz after 0.138 s,
        // which still ends inside the clip.
        for (const float ring : {430.f, 710.f, 1190.f, 2870.f, 4150.f})
            AddSweep(s, ring / 30000, 0.6f, ring, ring * 0.96f, 0.12f);
    });
}

AudioClipPtr Horn() { return Chord("Horn", {415, 498}, 0.55f, 0.5f); }

AudioClipPtr IndicatorTick() {
    return Shared("Indicator", 0.05f, 0.3f, [](Samples& s) { AddKnock(s, 0, 0.035f, 1300); });
}

AudioClipPtr SeatBelt() {
    return Shared("Seat belt", 0.35f, 0.4f, [](Samples& s) {
        AddNoise(s, 0, 0.25f, 1500, 4000, 0.7f);
        AddKnock(s, 0.24f, 0.03f, 1800);
        AddKnock(s, 0.28f, 0.05f, 900);
    });
}

AudioClipPtr DoorShut() {
    return Shared("Door", 0.25f, 0.55f, [](Samples& s) {
        AddKnock(s, 0, 0.03f, 700);
        AddKnock(s, 0.02f, 0.22f, 95);
    });
}

AudioClipPtr SirenLoop() {
    return Shared("Siren", 2, 0.45f, [](Samples& s) {
        AddSignal(s, [](float t) {
            // The pitch swings by 90 * pi, about 283 Hz, either side of 950 Hz. Over the two
            // seconds the first term makes 1900 whole cycles and the second returns to zero, so
            // the loop closes.
            const double phase = 950.0 * t + 90 * std::sin(kPi * double{t});
            return Sine(phase) + 0.3f * Sine(3 * phase);
        });
    });
}

AudioClipPtr CrossingBellLoop() {
    return Shared("Crossing bell", 0.5f, 0.4f, [](Samples& s) {
        // The partials are not whole multiples of the lowest one, which gives the clang of a bell.
        // Each pass of the loop is one stroke, two a second.
        for (const float partial : {1.f, 2.02f, 2.76f, 4.1f})
            AddSweep(s, 0, 0.5f, 840 * partial, 838 * partial, 1 / partial);
    });
}

AudioClipPtr TrainHorn() { return Chord("Train horn", {277, 330, 440}, 1.3f, 0.6f); }

AudioClipPtr RainLoop() {
    return Shared("Rain", 3, 0.3f, [](Samples& s) {
        AddNoise(s, 0, 3, 700, 6000, 1, true);
        AddNoise(s, 0, 3, 60, 400, 1.5f, true);
    });
}

AudioClipPtr CameraShutter() {
    return Shared("Shutter", 0.16f, 0.5f, [](Samples& s) {
        AddKnock(s, 0, 0.04f, 1500);
        AddKnock(s, 0.09f, 0.06f, 1000);
    });
}

}  // namespace tarnhill::Sounds
