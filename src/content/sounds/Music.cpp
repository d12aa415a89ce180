/*
 * Turns the pieces described in sounds/music.json into clips. Each piece is read and checked
 * first, then played bar by bar into a sample buffer as drums, bass, keys and melody. A piece is
 * exactly its bars long, and notes that ring past the end carry on at the start, which lets it
 * loop.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"

namespace tarnhill::Sounds {
namespace {

using namespace Synth;

// Eighths in a bar of four beats. The drum and bass patterns in AddDrums and AddBar are written
// for this count.
constexpr int kStepsPerBar = 8;

const Instrument kMallet{{1, 0.12f, 0, 0.22f}, 0.004f, 0.28f, 0.08f};
const Instrument kKeys{{1, 0.35f, 0.1f}, 0.012f, 0.5f, 0.1f};
const Instrument kBass{{1, 0.45f, 0.15f}, 0.008f, 0.45f, 0.05f};

struct Bar {
    std::vector<int> chord;           ///< The bass note first.
    std::vector<std::string> melody;  ///< One entry an eighth: a note number, "-" to hold or "." to rest.
};

struct Piece {
    float stepSeconds;
    float swing;          ///< How late the off-beats come, as a share of a step.
    std::string comping;  ///< An "x" for each eighth on which the keys play.
    std::vector<Bar> bars;

    float BarSeconds() const { return stepSeconds * kStepsPerBar; }
};

Piece ReadPiece(const AssetField& field) {
    // A beat is two eighths, so a step lasts 30 / bpm seconds: 120 beats a minute give 0.25 s a
    // step and 2 s a bar.
    Piece piece{30 / field["beatsPerMinute"].Float(), field["swing"].Float(), field["comping"].String()};
    if (piece.comping.size() != kStepsPerBar) field["comping"].Fail("expected eight steps");
    for (const AssetField& entry : field["bars"].Items()) {
        Bar& bar = piece.bars.emplace_back(Bar{{}, Split(entry["melody"].String(), ' ')});
        for (const AssetField& note : entry["chord"].Items()) bar.chord.push_back(note.Int());
        // AddBar reads the first chord note and eight melody entries without checking, so a bad
        // bar has to be rejected here.
        if (bar.chord.empty() || bar.melody.size() != kStepsPerBar) entry.Fail("expected a chord and eight steps");
    }
    return piece;
}

// A short hiss on each eighth, louder off the beat, with a kick on steps 0 and 4 and a snare on
// steps 2 and 6.
void AddDrums(Samples& samples, float start, int step) {
    AddNoise(samples, start, 0.05f, 5000, 9000, step % 2 == 0 ? 0.22f : 0.36f);
    if (step % 4 == 0) AddSweep(samples, start, 0.16f, 130, 45, 0.8f);
    if (step % 4 == 2) AddNoise(samples, start, 0.13f, 900, 4500, 0.55f);
}

void AddBar(Samples& samples, const Piece& piece, const Bar& bar, float barStart) {
    const float eighth = piece.stepSeconds;
    for (int step = 0; step < kStepsPerBar; ++step) {
        // Odd steps come late by the swing: with 0.2, step 1 starts at 1.2 steps.
        const float start = barStart + eighth * (static_cast<float>(step) + (step % 2 == 1 ? piece.swing : 0));
        AddDrums(samples, start, step);
        if (step == 0 || step == 3 || step == 6) {
            // Step 6 plays the bass seven semitones, a fifth, above the root.
            AddTone(samples, kBass, start, eighth * 1.8f, Pitch(static_cast<float>(bar.chord[0] + (step == 6 ? 7 : 0))),
                    0.42f);
        }
        // Starts at 1 because entry 0 is the bass note.
        for (std::size_t i = 1; piece.comping[step] == 'x' && i < bar.chord.size(); ++i) {
            AddTone(samples, kKeys, start, eighth * 1.4f, Pitch(static_cast<float>(bar.chord[i])), 0.11f);
        }
        // Holds and rests are not numbers, so they start no note.
        if (const auto note = ParseFloat(bar.melody[step])) {
            float held = 1.5f;
            // Each "-" that follows adds a step: "60 - - ." holds the note for 3.5 steps. The
            // count stops at the bar line, so a hold cannot continue into the next bar.
            for (int next = step + 1; next < kStepsPerBar && bar.melody[next] == "-"; ++next) ++held;
            AddTone(samples, kMallet, start, eighth * held, Pitch(*note), 0.4f);
            AddTone(samples, kMallet, start + eighth * 1.5f, eighth * held, Pitch(*note), 0.07f);  // An echo.
        }
    }
}

AudioClipPtr MakePiece(const AssetField& field) {
    const Piece piece = ReadPiece(field);
    const float length = piece.BarSeconds() * static_cast<float>(piece.bars.size());
    // The lambda keeps its own copy of the piece, since the local one is gone once this function
    // returns.
    return MakeClip(field["title"].String(), length, 0.4f, [piece](Samples& samples) {
        for (std::size_t i = 0; i < piece.bars.size(); ++i)
            AddBar(samples, piece, piece.bars[i], piece.BarSeconds() * static_cast<float>(i));
    });
}

}  // namespace

std::vector<AudioClipPtr> Music() {
    // The file is read on the first call; later calls return the same clips.
    static const std::vector<AudioClipPtr> pieces = [] {
        std::vector<AudioClipPtr> clips;
        for (const AssetField& field : Assets::ReadJson("sounds/music.json").Items()) clips.push_back(MakePiece(field));
        return clips;
    }();
    return pieces;
}

}  // namespace tarnhill::Sounds
