#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// All text is UTF-8, and numbers always use "." as the decimal point.
namespace tarnhill {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
/// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The whole text, blanks around it aside, must be one finite number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// At most seven significant digits and no trailing zeros: 3, 0.1, 12.25.
std::string FloatToString(float value);

/// One argument of a composite format.
struct FormatArg {
    std::variant<std::int64_t, float, std::string> value;

    FormatArg(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(std::floating_point auto number) : value(static_cast<float>(number)) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
};
using FormatArgs = std::vector<FormatArg>;

/// Which of a choice's forms a number takes in some language, counted from 0. A language with fewer forms in a choice
/// takes its last one.
using PluralRule = int (*)(double number);
/// The form for exactly 1, else the second.
int EnglishPlural(double number);

/// Fills in a format that comes from data: "{0}", "{1,-8}", "{0:D2}", "{0:F1}", "{0:N0}", "{0:00}", "{0:0.##}";
/// "{{" and "}}" are braces. "{0:mile|miles}" is a choice: the word that the number's form takes under `plural`, which
/// shows a count in any language ("Drive {0} {0:mile|miles}"). Gives nothing for a malformed format or a missing
/// argument.
std::optional<std::string> TryFormatComposite(std::string_view format, const FormatArgs& args,
                                              PluralRule plural = EnglishPlural);
/// Like `TryFormatComposite`, but a format that can't be filled in comes back as it is.
std::string FormatComposite(std::string_view format, const FormatArgs& args, PluralRule plural = EnglishPlural);

}  // namespace tarnhill
