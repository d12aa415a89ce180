/*
 * Draws integers and floats from one 64-bit counter; an empty integer range returns without
 * advancing the stream.
 */
#include "engine/core/Random.h"

#include "engine/core/PerLaunch.h"

namespace tarnhill {

// SplitMix64.
std::uint32_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

// Keeps 24 bits, which a float holds exactly, so the result can't round up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

float RandomStream::Range(float low, float high) { return low + (high - low) * Value(); }

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // With low 10, high 14 and a draw of 2^31, 4 * 2^31 >> 32 is 2, which gives 12.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

RandomStream& Random() {
    static PerLaunch<RandomStream> stream;
    return stream;
}

}  // namespace tarnhill
