/*
 * Describes each motion as a function from a phase of 0 to 1 to a complete posture, which is then
 * struck on the figure found on the animated object. Looping clips are sums of sine waves that run
 * a whole number of cycles, so their end meets their start. One-off clips ease through a list of
 * key postures. Travel is expressed as a shift of the hips; the object itself stays put.
 */
#include "content/figures/FigureClips.h"

#include "content/figures/Figure.h"

namespace tarnhill::FigureClips {
namespace {

float Swing(float phase) { return std::sin(phase * 2 * kPi); }

// The clip looks the figure up at each pose instead of holding one, so figures can share it. The
// object must carry a `Figure`.
AnimationClip ClipOf(float length, bool loop, std::function<Posture(float phase)> postureAt) {
    return {length, loop,
            [postureAt](SceneObject& root, float phase) { root.Require<Figure>().Strike(postureAt(phase)); }};
}

// Filled by position, in the order of Posture's fields: a new field needs its line here, or blends
// reset it to its default. Angles blend as plain numbers, not by the shortest way round.
Posture Blend(const Posture& a, const Posture& b, float t) {
    return {Lerp(a.shift, b.shift, t),
            Lerp(a.turn, b.turn, t),
            Lerp(a.lean, b.lean, t),
            Lerp(a.nod, b.nod, t),
            Lerp(a.glance, b.glance, t),
            Lerp(a.armSwing, b.armSwing, t),
            Lerp(a.armSpread, b.armSpread, t),
            Lerp(a.armTwist, b.armTwist, t),
            Lerp(a.elbow, b.elbow, t),
            Lerp(a.legSwing, b.legSwing, t),
            Lerp(a.knee, b.knee, t)};
}

/// Eases through evenly spaced postures.
AnimationClip Sequence(float length, std::vector<Posture> keys) {
    return ClipOf(length, false, [keys](float phase) {
        const float position = phase * static_cast<float>(keys.size() - 1);
        // Needs at least two postures. With four, phase 0.5 gives position 1.5, halfway from key 1
        // to key 2. At phase 1 the position is 3, and the cap at key 2 makes it end exactly on the
        // last posture.
        const std::size_t key = std::min(static_cast<std::size_t>(position), keys.size() - 2);
        return Blend(keys[key], keys[key + 1], SmoothStep(0, 1, position - static_cast<float>(key)));
    });
}

// The hips drop to 0.37 above the origin. Thighs raised by 85 degrees and knees bent by 55 leave
// the shins 30 degrees forward of vertical.
Posture Seated(float turn) {
    return {.shift = {0, -0.48f, 0.85f},
            .turn = turn,
            .lean = 12,
            .armSwing = {45, 45},
            .elbow = {35, 35},
            .legSwing = {85, 85},
            .knee = {55, 55}};
}

Posture Ducking(float turn) {
    return {.shift = {0, -0.26f, 0.35f},
            .turn = turn,
            .lean = 42,
            .nod = -15,
            .armSwing = {40, 55},
            .elbow = {40, 30},
            .legSwing = {45, 75},
            .knee = {85, 75}};
}

}  // namespace

AnimationClip Idle() {
    return ClipOf(6, true, [](float phase) {
        const float breath = Swing(phase * 2);
        return Posture{.shift = {0.008f * Swing(phase), 0, 0},
                       .lean = breath,
                       .glance = 12 * Swing(phase),
                       .armSpread = Vec2{7 + breath}};
    });
}

AnimationClip Walk() {
    return ClipOf(0.95f, true, [](float phase) {
        // The knee wave runs 0.3 of a cycle ahead of the stride, so each knee bends while its leg
        // comes forward. Squaring the stride lowers the hips twice per cycle, when the legs are
        // furthest apart.
        const float stride = Swing(phase), lift = Swing(phase + 0.3f);
        return Posture{.shift = {0, -0.045f * stride * stride, 0},
                       .turn = 4 * stride,
                       .lean = 4,
                       .glance = -4 * stride,
                       .armSwing = Vec2{-26, 26} * stride,
                       .elbow = Vec2{24} + Vec2{-12, 12} * stride,
                       .legSwing = Vec2{5} + Vec2{27, -27} * stride,
                       .knee = Vec2{6} + 48.f * Vec2{Clamp01(lift), Clamp01(-lift)}};
    });
}

AnimationClip GetIn() {
    return Sequence(1.2f, {{}, {.lean = 10, .armSwing = {0, 55}, .elbow = {10, 25}}, Ducking(30), Seated(70)});
}

AnimationClip GetOut() {
    const Posture standing{.shift = {0, 0, -0.25f}, .turn = 180};
    // Bending the legs by 28 and 55 degrees shortens them by about 0.09, the same as the drop of
    // the hips, so the feet stay on the ground.
    const Posture crouch{.shift = {0, -0.09f, -0.35f},
                         .turn = 180,
                         .lean = 12,
                         .elbow = {90, 90},
                         .legSwing = {28, 28},
                         .knee = {55, 55}};
    const Posture cheer{.shift = {0, 0, -0.35f}, .turn = 180, .nod = -12, .armSpread = {150, 150}};
    Posture leap = cheer;
    leap.shift.y = 0.22f;
    leap.knee = {30, 45};
    return Sequence(1.8f, {Seated(110), Ducking(150), standing, crouch, leap, cheer});
}

AnimationClip Wave() {
    return ClipOf(1.6f, true, [](float phase) {
        // The twist turns the bend of the raised arm's elbow from forwards to upwards; the elbow
        // then swings between 74 and 122 degrees, twice per loop.
        return Posture{.shift = {0.015f * Swing(phase), 0, 0},
                       .turn = 5 * Swing(phase),
                       .nod = -3,
                       .armSpread = {9, 68 + 4 * Swing(phase * 2)},
                       .armTwist = {0, 80},
                       .elbow = {18, 98 + 24 * Swing(phase * 2)}};
    });
}

AnimationClip Flag() {
    return ClipOf(1.3f, true, [](float phase) {
        return Posture{.glance = 10 * Swing(phase),
                       .armSwing = {70, 0},
                       .armSpread = {5, 115 + 40 * Swing(phase)},
                       .elbow = {45, 8}};
    });
}

AnimationClip Cycle() {
    return ClipOf(0.9f, true, [](float phase) {
        const Vec2 crank = Vec2{1, -1} * Swing(phase);
        // The knees trail the thighs by 0.12 of a cycle, which opens the path of each foot into a
        // loop; in step, it would go to and fro along one curve.
        return Posture{.shift = {0, 0.12f, 0},
                       .lean = 28,
                       .nod = -22,
                       .armSwing = {72, 72},
                       .elbow = {16, 16},
                       .legSwing = Vec2{52} + crank * 20.f,
                       .knee = Vec2{72} + Vec2{30, -30} * Swing(phase - 0.12f)};
    });
}

}  // namespace tarnhill::FigureClips
