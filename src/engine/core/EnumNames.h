#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnhill {

template <class Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

/// How the names of a `TARNHILL_NAMED_ENUM` are spelt from its members.
enum class EnumSpelling {
    AsDeclared,
    FirstLetterLowered,  ///< As the data files spell them: `StopSigns` is "stopSigns".
};

/// The members of `list`, a declaration's list of members as written ("A, B = 5, C"), with their numbers and names.
/// A member without a number counts on from the one before it, as the language does.
std::vector<std::pair<int, std::string>> ReadEnumMembers(std::string_view list, EnumSpelling spelling);

template <class Enum>
std::span<const EnumName<Enum>> EnumMembersOf(std::string_view list, EnumSpelling spelling) {
    struct Members {
        std::vector<std::pair<int, std::string>> read;
        std::vector<EnumName<Enum>> named;  ///< Views into `read`, which never changes once built.
    };
    // Built once and kept, as the members of an enumeration never change.
    static const Members members = [&] {
        Members built{ReadEnumMembers(list, spelling), {}};
        for (const auto& [number, name] : built.read) built.named.push_back({static_cast<Enum>(number), name});
        return built;
    }();
    return members.named;
}

/// Declares an enumeration that is stored or shown by name together with its names, so that the two can't drift
/// apart. Members may carry numbers:
///
///     TARNHILL_NAMED_ENUM(SkillLevel, ROOKIE = 0, TALENTED = 5);
///     TARNHILL_NAMED_ENUM_SPELT(Weather, EnumSpelling::FirstLetterLowered, Clear, Rain);  // "clear", "rain"
#define TARNHILL_NAMED_ENUM_SPELT(Type, spelling, ...)                              \
    enum class Type { __VA_ARGS__ };                                                \
    inline std::span<const ::tarnhill::EnumName<Type>> NamesOf(Type) {              \
        return ::tarnhill::EnumMembersOf<Type>(#__VA_ARGS__, ::tarnhill::spelling); \
    }                                                                               \
    static_assert(true, "a declaration ends with a semicolon")
#define TARNHILL_NAMED_ENUM(Type, ...) TARNHILL_NAMED_ENUM_SPELT(Type, EnumSpelling::AsDeclared, __VA_ARGS__)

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
