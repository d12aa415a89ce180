#pragma once

#include <cstddef>

namespace tarnhill {

/// Asks the processor to bring `size` bytes from `start` into its cache, for a loop that reads them a few steps later.
/// A loop over many objects scattered on the heap otherwise waits for memory at each one. It changes no result, and
/// bytes beyond the end of an object are harmless.
inline void Prefetch(const void* start, std::size_t size) {
    constexpr std::size_t kCacheLine = 64;
    const char* bytes = static_cast<const char*>(start);
    for (std::size_t at = 0; at < size; at += kCacheLine) __builtin_prefetch(bytes + at);
}

template <class T>
void Prefetch(const T& object) {
    Prefetch(&object, sizeof(T));
}

}  // namespace tarnhill
