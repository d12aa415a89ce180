/*
 * Text helpers that work on UTF-8 bytes, except for the case changes, which decode to code points,
 * map each one and encode again. The number parsers share one template that trims the text and
 * accepts it only if it is used up entirely.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <charconv>
#include <cmath>

namespace tarnhill {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // from_chars takes no leading plus, so one is skipped: "+5" gives 5. In "+-5" it is kept,
    // which makes the parse fail instead of giving -5.
    const char* begin = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-"));
    const char* end = trimmed.data() + trimmed.size();
    Number value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    // "12a" fails because parsing stops early, and "inf" and "nan" fail as not finite.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto used =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &letter);
        letters.push_back(used > 0 ? static_cast<char32_t>(letter) : U'\uFFFD');
        // After an invalid byte the text still moves on by one, or the loop would never end.
        text.remove_prefix(used > 0 ? used : 1);
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t letter : text) {
        utf8proc_uint8_t buffer[4];
        bytes.append(buffer, buffer + utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter), buffer));
    }
    return bytes;
}

std::string ToUpper(std::string_view text) {
    // Letters are mapped one to one, so the one that becomes two is replaced beforehand: "straße"
    // gives "STRASSE".
    std::u32string letters = DecodeUtf8(ReplaceAll(text, "ß", "SS"));
    for (char32_t& letter : letters) letter = utf8proc_toupper(static_cast<utf8proc_int32_t>(letter));
    return EncodeUtf8(letters);
}

std::string ToLower(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) letter = utf8proc_tolower(static_cast<utf8proc_int32_t>(letter));
    return EncodeUtf8(letters);
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    // The first part is recognised by its address, so a later part with equal text still gets its
    // separator.
    for (const std::string& part : parts) text.append(&part == parts.data() ? "" : separator).append(part);
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Replaced text
    // isn't searched again: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

// Negative zero equals 0 too, and so doesn't print as "-0".
std::string FloatToString(float value) { return value == 0 ? "0" : fmt::format("{:.7g}", value); }

}  // namespace tarnhill
