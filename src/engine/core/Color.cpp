/*
 * Builds colours from hexadecimal text and from hue, saturation and value, and blends them one
 * component at a time.
 */
#include "engine/core/Color.h"

#include <charconv>

#include "engine/core/Math.h"

namespace tarnhill {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Reading stops at the first character that isn't a hexadecimal digit, so only a full read
    // counts.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    return text.size() == 6 ? Hex(bits) : Hex(bits >> 8, float(bits & 255) / 255);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Wraps, so hue 1 equals hue 0: sectors 5, 3 and 1, which give pure red at full
        // saturation.
        const float sector = Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace tarnhill
