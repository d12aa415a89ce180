/*
 * Builds a car's wheel in two degrees of detail, both from profiles turned around the y axis.
 * `StandUp` pushes the quarter turn that lays this axis along x, and the function that called it
 * has to pop it. The detailed wheel is a tyre with a hole of the rim's radius, which `AddRim` then
 * fills; the plain one is a ten-sided drum with flat layers on its face. Profile points are
 * (radius, height), with the outer face at half the width.
 */
#include "content/cars/model/WheelMesh.h"

namespace tarnhill {
namespace {

constexpr int kSides = 20;
constexpr Color kRubber = Color::Hex(0x26282D);
constexpr Color kHollow = Color::Hex(0x121316);

/// Wheels are modelled around the y axis, face up.
MeshBuilder& StandUp(MeshBuilder& builder) { return builder.Push({}, Euler(0, 0, -90)); }

void AddTyre(MeshBuilder& builder, const CarDescription::Wheels& wheels, float half) {
    const float rim = wheels.radius * wheels.rim;
    // Knobs are taken out of the radius, not added to it: at a radius of 0.35 they stand 0.0245
    // high on a tread of 0.3255.
    const float knob = wheels.knobbly ? wheels.radius * 0.07f : 0;
    const float tread = wheels.radius - knob;
    // The second limit matters for narrow tyres: the flat tread keeps at least 40% of the width
    // between its two bevels.
    const float edge = std::min((tread - rim) * 0.4f, half * 0.6f);
    builder.Paint(kRubber).Lathe({{0, -half},
                                  {tread - edge, -half},
                                  {tread, edge - half},
                                  {tread, half - edge},
                                  {tread - edge, half},
                                  {rim, half - 0.005f}},
                                 kSides);
    if (wheels.whitewall)
        builder.Paint(Color::Hex(0xF2F0E8)).Lathe({{tread - edge, half + 0.002f}, {rim, half + 0.002f}}, kSides);
    constexpr int kKnobs = 28;
    for (int i = 0; wheels.knobbly && i < kKnobs; ++i) {
        // Knobs alternate between the two halves of the tread. An even count lets the zigzag close
        // without two neighbours on one side. They are sunk by half a bevel, so no gap shows
        // beneath them.
        builder.Push({}, Euler(0, 360.f * i / kKnobs, 0))
            .Push({0, (i % 2 ? 0.45f : -0.45f) * half, tread - edge * 0.5f}, Euler(90, 0, 0));
        builder.Paint(kRubber).Block({}, {tread * 0.27f, knob + edge * 0.5f, half * 1.05f}, Vec2{0.85f}).Pop().Pop();
    }
}

void AddRim(MeshBuilder& builder, const CarDescription::Wheels& wheels, float half) {
    const float rim = wheels.radius * wheels.rim;
    // The hollow goes no deeper than the middle of the wheel: with `half` at 0.1 and a rim of 0.22
    // the floor is at 0.1 - 0.077 = 0.023.
    const float barrel = rim * 0.88f, floor = half - std::min(half, rim * 0.35f);
    builder.Paint(wheels.rimColor, 0.4f)
        .Lathe({{rim + 0.004f, half - 0.006f}, {rim * 0.95f, half + 0.006f}, {barrel, half - 0.012f}}, kSides);
    // No spokes means a closed cover. Returning here also keeps the division by `spokes` below
    // from meeting a zero.
    if (wheels.spokes == 0) {
        builder.Lathe({{barrel, half - 0.012f}, {rim * 0.72f, half - 0.04f}, {rim * 0.58f, half - 0.03f}}, kSides);
        builder.Paint(Color::Hex(0xE3E7EC), 0.7f)
            .Lathe({{rim * 0.58f, half - 0.03f}, {rim * 0.4f, half + 0.008f}, {0, half + 0.022f}}, kSides);
        return;
    }
    builder.Paint(kHollow).Lathe({{barrel, half - 0.012f}, {barrel, floor}, {0, floor}}, kSides);
    builder.Paint(Color::Hex(0x54585F)).Disc({0, floor + 0.01f, 0}, rim * 0.62f);
    // A share of the barrel's circumference. With a barrel of 0.2 and a `spokeWidth` of 1, five
    // spokes are 0.156 wide, while three would be 0.26 and are held to 0.7 of the rim, 0.159.
    const float spoke = std::min(2 * kPi * barrel / wheels.spokes * wheels.spokeWidth * 0.62f, rim * 0.7f);
    builder.Paint(wheels.rimColor, 0.4f);
    for (int i = 0; i < wheels.spokes; ++i) {
        builder.Push({}, Euler(0, 360.f * i / wheels.spokes, 0));
        builder.Block({0, half - 0.04f, barrel * 0.55f}, {spoke, 0.032f, barrel * 0.9f}, {0.7f, 1}).Pop();
    }
    // The hub covers the inner ends of the spokes, which would otherwise be seen to cross.
    builder.Lathe({{rim * 0.3f, half - 0.03f}, {rim * 0.25f, half}, {0, half + 0.002f}}, 10);
    builder.Paint(kHollow).Disc({0, half + 0.004f, 0}, rim * 0.11f, kUp, 8);
}

}  // namespace

void AddWheel(MeshBuilder& builder, const CarDescription::Wheels& wheels, float width) {
    StandUp(builder);
    AddTyre(builder, wheels, width / 2);
    AddRim(builder, wheels, width / 2);
    builder.Pop();
}

void AddPlainWheel(MeshBuilder& builder, const CarDescription::Wheels& wheels, float width) {
    constexpr int kPlainSides = 10;
    // Puts the middles of the flat sides, not the corners, at the wheel's radius: 0.35 becomes
    // 0.368 for the corners. Otherwise the drum would hover when resting on a side.
    const float radius = wheels.radius / std::cos(kPi / kPlainSides);
    StandUp(builder).Paint(kRubber).Lathe({{radius, -width / 2}, {radius, width / 2}}, kPlainSides);
    builder.Disc({0, width / 2, 0}, radius, kUp, kPlainSides);
    const float rim = wheels.radius * wheels.rim * 0.9f;
    // From here each layer lies a little further out than the last, at 0.01, 0.015 and 0.02, so
    // that they don't flicker.
    builder.Paint(wheels.rimColor.Shaded(0.85f)).Disc({0, width / 2 + 0.01f, 0}, rim, kUp, 8);
    // Two dark bars across the rim, so that a turning wheel is seen to turn.
    builder.Paint(wheels.rimColor.Shaded(0.45f));
    for (float angle : {0.f, 90.f}) {
        builder.Push({}, Euler(0, angle, 0)).Panel({0, width / 2 + 0.015f, 0}, {rim * 0.28f, rim * 1.9f}, kUp).Pop();
    }
    // The last `Pop` undoes `StandUp`.
    builder.Paint(kRubber).Disc({0, width / 2 + 0.02f, 0}, wheels.radius * 0.2f, kUp, 5).Pop();
}

}  // namespace tarnhill
