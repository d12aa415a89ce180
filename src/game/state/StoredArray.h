#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Typed arrays kept as one text value of the preference store. `Element` is `int`, `float`, `bool` or `std::string`.
/// The encodings are a persisted format; see docs/saved-state.md.
namespace tarnhill::StoredArray {

/// The longest text element, in UTF-16 code units.
inline constexpr int kMaxTextLength = 255;

/// Doesn't save the store. Refuses, leaving the stored value, an array with an over-long text.
template <class Element>
bool Set(std::string_view key, const std::vector<Element>& elements);

/// Empty when the key is missing, corrupt or holds another kind of array.
template <class Element>
std::vector<Element> Get(std::string_view key);

/// A missing key gives `size` copies of `fallback`; a corrupt one still reads as empty.
template <class Element>
std::vector<Element> Get(std::string_view key, const Element& fallback, int size);

bool FitsTextElement(std::string_view text);

}  // namespace tarnhill::StoredArray
