#pragma once

#include <concepts>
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

/// An enumeration that is stored by number numbers its members from 0 and declares the last one beside it:
///
///     constexpr Side LastOf(Side) { return Side::RIGHT; }
template <class Enum>
concept NumberedEnum = requires(Enum value) {
    { LastOf(value) } -> std::same_as<Enum>;
};

/// The member of this number, or nothing when no member has it, as a damaged save can hold any number.
template <NumberedEnum Enum>
std::optional<Enum> EnumFromNumber(int number) {
    if (number < 0 || number > static_cast<int>(LastOf(Enum{}))) return std::nullopt;
    return static_cast<Enum>(number);
}

}  // namespace tarnhill
