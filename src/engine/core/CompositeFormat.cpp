/*
 * Fills the "{index,width:style}" fields of a format with arguments. `TryFormatComposite` walks
 * the text and hands what stands between braces to `WriteField`, which picks the argument, has
 * `WriteArgument` write it in its style, and pads the result. One bad field fails the whole text,
 * and `FormatComposite` then gives back the format as it was.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"

namespace tarnhill {
namespace {

// Limits widths, precisions and the length of a picture, so that a format can't ask for endless
// padding or digits.
constexpr int kWidestField = 99;

struct NumberStyle {
    int wholeDigits = 1;
    int fewestDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

std::string WriteNumber(double value, const NumberStyle& style) {
    const double unit = std::pow(10, style.mostDecimals);
    // Rounds halves away from zero before the formatting, which would round them to even: 2.5
    // without decimals becomes 3, not 2.
    const double rounded = std::round(std::abs(value) * unit) / unit;
    const std::vector<std::string> parts = Split(fmt::format("{:.{}f}", rounded, style.mostDecimals), '.');

    // A lone zero counts as no digits, so the padding decides whether it shows: 0.5 is ".5" for
    // "#.#" and "0.5" for "0.#".
    std::string whole = parts[0] == "0" ? "" : parts[0];
    whole.insert(0, std::max<int>(0, style.wholeDigits - std::ssize(whole)), '0');
    // Goes from right to left, so that a comma doesn't shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (int at = static_cast<int>(whole.size()) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");

    std::string decimals = parts.size() > 1 ? parts[1] : "";
    while (std::ssize(decimals) > style.fewestDecimals && decimals.back() == '0') decimals.pop_back();
    // The sign depends on the rounded number too, so -0.004 with two decimals is "0.00" and not
    // "-0.00".
    return (value < 0 && rounded > 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

/// A picture such as "00", "0.##" or "#,0 km".
std::optional<std::string> WritePicture(double value, std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#");
    if (first == picture.npos || std::ssize(picture) > kWidestField) return std::nullopt;
    const std::size_t end = picture.find_last_of("0#") + 1;
    // Whatever lies outside the first and last placeholder is copied as it stands. In "#,0 km" the
    // number's part is "#,0", with one whole digit at least and grouping, so 1234 gives "1,234
    // km".
    const std::vector<std::string> parts = Split(picture.substr(first, end - first), '.');
    const std::string decimals = parts.size() > 1 ? parts[1] : "";
    const NumberStyle style{static_cast<int>(std::ranges::count(parts[0], '0')),
                            static_cast<int>(std::ranges::count(decimals, '0')), static_cast<int>(decimals.size()),
                            Contains(parts[0], ",")};
    return std::string(picture.substr(0, first)) + WriteNumber(value, style) + std::string(picture.substr(end));
}

/// The word of "one|many" that a number takes.
std::string WriteChoice(double value, std::string_view forms, PluralRule plural) {
    const std::vector<std::string> words = Split(forms, '|');
    // A rule that asks for more forms than the text has gets the last one.
    return words[std::clamp<std::size_t>(plural(value), 0, words.size() - 1)];
}

std::optional<std::string> WriteArgument(const FormatArg& argument, std::string_view style, PluralRule plural) {
    const auto* text = std::get_if<std::string>(&argument.value);
    // A text ignores its style, but can't choose between words, as it has no number to choose by.
    if (text) return Contains(style, "|") ? std::nullopt : std::optional(*text);
    const auto* integer = std::get_if<std::int64_t>(&argument.value);
    if (style.empty()) return integer ? std::to_string(*integer) : FloatToString(std::get<float>(argument.value));

    const double value = integer ? static_cast<double>(*integer) : std::get<float>(argument.value);
    if (Contains(style, "|")) return WriteChoice(value, style, plural);
    const std::optional<int> precision = ParseInt(style.substr(1));
    // A letter alone or with a number, such as "N0", is a standard style; anything else, such as
    // "0.##", is tried as a picture.
    if (!std::isalpha(static_cast<unsigned char>(style[0])) || (style.size() > 1 && !precision)) {
        return WritePicture(value, style);
    }
    const int decimals = precision.value_or(2);
    if (decimals < 0 || decimals > kWidestField) return std::nullopt;
    switch (std::toupper(style[0])) {
        case 'D':
            // Here the precision is the fewest whole digits, not decimals: 7 in "D3" is "007".
            return integer ? std::optional(WriteNumber(value, {std::max(precision.value_or(1), 1)})) : std::nullopt;
        case 'F':
            return WriteNumber(value, {1, decimals, decimals});
        case 'N':
            return WriteNumber(value, {1, decimals, decimals, true});
        case 'P':
            return WriteNumber(value * 100, {1, decimals, decimals, true}) + " %";
        default:
            return std::nullopt;
    }
}

/// What stands between the braces: "index[,width][:style]".
std::optional<std::string> WriteField(std::string_view field, const FormatArgs& args, PluralRule plural) {
    const std::size_t colon = field.find(':');
    // Only the part before the colon is split, so the comma of a picture such as "#,0" isn't taken
    // for a width.
    const std::vector<std::string> head = Split(field.substr(0, colon), ',');
    const std::optional<int> index = ParseInt(head[0]);
    const std::optional<int> width = head.size() > 1 ? ParseInt(head[1]) : 0;
    if (!index || *index < 0 || *index >= std::ssize(args) || head.size() > 2) return std::nullopt;
    if (!width || *width < -kWidestField || *width > kWidestField) return std::nullopt;

    const auto text = WriteArgument(args[*index], colon == field.npos ? "" : field.substr(colon + 1), plural);
    if (!text) return std::nullopt;
    // The width counts decoded characters, not bytes, so accented letters don't upset the
    // alignment. A negative width puts the padding after the text.
    const std::string padding(std::max<int>(0, std::abs(*width) - std::ssize(DecodeUtf8(*text))), ' ');
    return *width < 0 ? *text + padding : padding + *text;
}

}  // namespace

int EnglishPlural(double number) { return number == 1 ? 0 : 1; }

std::optional<std::string> TryFormatComposite(std::string_view format, const FormatArgs& args, PluralRule plural) {
    std::string result;
    while (!format.empty()) {
        std::size_t used = 1;
        // Doubled braces are looked for first, so "{{{0}}}" with 5 gives "{5}".
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format[0];
            used = 2;
        } else if (format[0] == '}') {
            return std::nullopt;
        } else if (format[0] == '{') {
            const std::size_t close = format.find('}');
            const auto text =
                close == format.npos ? std::nullopt : WriteField(format.substr(1, close - 1), args, plural);
            if (!text) return std::nullopt;
            result += *text;
            used = close + 1;
        } else {
            result += format[0];
        }
        format.remove_prefix(used);
    }
    return result;
}

std::string FormatComposite(std::string_view format, const FormatArgs& args, PluralRule plural) {
    return TryFormatComposite(format, args, plural).value_or(std::string(format));
}

}  // namespace tarnhill
