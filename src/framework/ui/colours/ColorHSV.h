#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tarnhill::Vantrel {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    /// Clamps each channel and cuts it down to a byte.
    static Color32 From(Color color);
    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};

/// Hue, saturation, value and alpha, each from 0 to 1.
struct ColorHSV {
    float h = 0, s = 0, v = 0, a = 1;

    ColorHSV(float hue, float saturation, float value, float alpha = 1) : h(hue), s(saturation), v(value), a(alpha) {}
    ColorHSV(Color color);
    ColorHSV(Color32 color) : ColorHSV(color.ToColor()) {}

    static Vec3 HUEtoRGB(float hue);
    Color ToRGB() const;
    Color32 ToColor32() const { return Color32::From(ToRGB()); }
    /// All blacks are equal, and so are greys of one value, whatever their hue.
    bool operator==(const ColorHSV& other) const;
    std::string ToString() const;
};

namespace ColorExtension {

/// Hue, chroma and value.
Vec3 RGBtoHCV(Color color);
inline ColorHSV ToHSV(Color color) { return color; }

}  // namespace ColorExtension

namespace ColorHelper {

/// Six or eight hexadecimal digits, after at most one other character. An empty text is black; a bad one is clear.
Color ParseColorString(std::string_view text);
std::string HexString(Color32 color, bool includeAlpha = false);
/// Goes the short way round the hue circle. `t` isn't clamped.
Color LerpHSV(ColorHSV from, ColorHSV to, float t);

}  // namespace ColorHelper

/// Colours along the range 0 to 1.
struct ColorGradient {
    struct Key {
        float position;
        Color color;
    };
    std::vector<Key> keys;  ///< In rising order. With none the gradient is white.

    Color Evaluate(float position) const;
};

}  // namespace tarnhill::Vantrel
