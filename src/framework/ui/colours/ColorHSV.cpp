/*
 * Converts colours between RGB, HSV, bytes and hexadecimal text, and blends them. The way to HSV
 * runs through `RGBtoHCV`, whose chroma is divided by the value to give the saturation; `ToRGB`
 * goes back by way of `HUEtoRGB`.
 */
#include "framework/ui/colours/ColorHSV.h"

#include "engine/core/Log.h"

namespace tarnhill::Vantrel {

namespace {

/// Guards the divisions for greys and black.
constexpr float EPSILON = 1e-10f;

}  // namespace

Color32 Color32::From(Color color) {
    // The cast cuts off the fraction: 0.5 gives 127.5 and so 127.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Color32::ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

Vec3 ColorExtension::RGBtoHCV(Color color) {
    // Two conditional swaps sort the channels and pick the sector of the hue circle.
    const Vec4 p = color.g < color.b ? Vec4{color.b, color.g, -1, 2.f / 3} : Vec4{color.g, color.b, 0, -1.f / 3};
    const Vec4 q = color.r < p.x ? Vec4{p.x, p.y, p.w, color.r} : Vec4{color.r, p.y, p.z, p.x};
    const float chroma = q.x - std::min(q.w, q.y);
    // `q.z` is the offset of the sector, and the absolute value folds negative hues back. For (1,
    // 0, 0.5) the chroma is 1 and the hue |0.5 / 6 - 1|, about 0.917.
    return {std::abs((q.w - q.y) / (6 * chroma + EPSILON) + q.z), chroma, q.x};
}

ColorHSV::ColorHSV(Color color) : a(color.a) {
    const Vec3 hcv = ColorExtension::RGBtoHCV(color);
    h = hcv.x;
    s = hcv.y / (hcv.z + EPSILON);
    v = hcv.z;
}

Vec3 ColorHSV::HUEtoRGB(float hue) {
    // Each channel is a clamped ramp around the circle: hue 0 gives (1, 0, 0) and hue 0.5 gives
    // (0, 1, 1).
    return {Clamp01(std::abs(6 * hue - 3) - 1), Clamp01(2 - std::abs(6 * hue - 2)), Clamp01(2 - std::abs(6 * hue - 4))};
}

Color ColorHSV::ToRGB() const {
    // Saturation blends from white to the pure hue, then the value scales the result; with `s` at
    // 0 only the grey `v` is left.
    const Vec3 rgb = ((HUEtoRGB(h) - 1.f) * s + 1.f) * v;
    return {rgb.x, rgb.y, rgb.z, a};
}

bool ColorHSV::operator==(const ColorHSV& other) const {
    if (a != other.a || v != other.v) return false;
    return v == 0 || (s == other.s && (s == 0 || h == other.h));
}

std::string ColorHSV::ToString() const { return fmt::format("HSVA: ({:.3f}, {:.3f}, {:.3f}, {:.3f})", h, s, v, a); }

Color ColorHelper::ParseColorString(std::string_view text) {
    if (text.empty()) return kBlack;
    // An odd length means one leading character to drop: `#FF0000` has seven, which leaves six
    // digits.
    const std::string_view digits = text.substr(text.size() % 2);
    if (const auto color = Color::Parse(digits.size() == 8 ? digits : digits.substr(0, 6))) return *color;
    Log::Info("Unable to convert {} to Color. It needs six or eight hexadecimal digits.", text);
    return kClear;
}

std::string ColorHelper::HexString(Color32 color, bool includeAlpha) {
    const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
    return includeAlpha ? fmt::format("{}{:02X}", rgb, color.a) : rgb;
}

Color ColorHelper::LerpHSV(ColorHSV from, ColorHSV to, float t) {
    float turn = to.h - from.h;
    // A difference above half a circle is shorter the other way. From 0.9 to 0.1 the turn of -0.8
    // becomes 0.2, and halfway the hue reaches 1, which `Repeat` wraps to 0.
    if (std::abs(turn) > 0.5f) turn -= Sign(turn);
    return ColorHSV(Repeat(from.h + turn * t, 1), std::lerp(from.s, to.s, t), std::lerp(from.v, to.v, t),
                    std::lerp(from.a, to.a, t))
        .ToRGB();
}

Color ColorGradient::Evaluate(float position) const {
    if (keys.empty()) return kWhite;
    // Finds the first key beyond `position`, so the key before it is at or below. The two
    // positions then always differ, and `InverseLerp` has no empty span to divide by. Of several
    // keys at one position the last one wins from there on.
    const auto next = std::ranges::upper_bound(keys, position, {}, &Key::position);
    if (next == keys.begin()) return next->color;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.position, next->position, position));
}

}  // namespace tarnhill::Vantrel
