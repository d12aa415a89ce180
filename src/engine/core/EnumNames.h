#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnhill {

template <class Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

/// An enumeration that is stored or shown by name lists its names in a function beside it:
///
///     inline std::span<const EnumName<Side>> NamesOf(Side) {
///         static constexpr EnumName<Side> names[] = {{Side::LEFT, "LEFT"}, {Side::RIGHT, "RIGHT"}};
///         return names;
///     }
template <class Enum>
concept NamedEnum = requires(Enum value) {
    NamesOf(value);
};

/// A value with no name gives its number.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    for (const auto& entry : NamesOf(value)) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : NamesOf(Enum{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace tarnhill
