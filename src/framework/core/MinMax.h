/*
 * A small range type with both ends included, for whole numbers and floats.
 */
#pragma once

#include <type_traits>

#include "engine/core/Random.h"

namespace tarnhill::Vantrel {

/// A closed range.
template <class T>
struct ValueRange {
    T Min{};
    T Max{};

    float Difference() const { return static_cast<float>(Max - Min); }
    bool IsWithinRange(T value) const { return Min <= value && value <= Max; }
    bool Overlaps(const ValueRange& other) const {
        // The last test catches a range that lies wholly inside the other: for {3, 5} against {1,
        // 10}, neither 1 nor 10 is within 3 to 5, but 3 is within 1 to 10.
        return IsWithinRange(other.Min) || IsWithinRange(other.Max) || other.IsWithinRange(Min);
    }
    /// Both ends can be drawn.
    float RandomValue() const { return static_cast<float>(Random().Range(Min, std::is_integral_v<T> ? Max + 1 : Max)); }
};

using MinMax = ValueRange<int>;
using MinMaxf = ValueRange<float>;

}  // namespace tarnhill::Vantrel
