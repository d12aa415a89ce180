#pragma once

#include <cstdint>

namespace tarnhill {

/// A small generator that gives the same numbers on every platform. Content that must look the same on every
/// launch makes its own; game logic uses `Random()`.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Next();
    /// In [0, 1).
    float Value();
    float Range(float low, float high);
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    bool Chance(float probability) { return Value() < probability; }
    /// `items` must not be empty.
    template <class Container>
    auto& Pick(Container& items) {
        return items[Range(0, static_cast<int>(items.size()))];
    }

private:
    std::uint64_t state;
};

/// The launch's shared stream, seeded by the engine.
RandomStream& Random();

}  // namespace tarnhill
