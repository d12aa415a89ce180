#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnhill {

/// An sRGB colour with straight alpha; components run from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// From "#RRGGBB" or "#RRGGBBAA"; the "#" is optional.
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value each run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker or brighter, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

/// Blends from `a` to `b`, with `t` limited to 0..1.
Color Lerp(Color a, Color b, float t);

}  // namespace tarnhill
