/*
 * Builds the trigger boxes in which rules are judged and finds the stretches of road that a
 * straight box can cover. StraightPart picks a span by testing chords with IsStraight,
 * AddLaneVolume lays one box along such a span, and AddRuleVolume sets its size, layer and height.
 */
#include "content/rules/RuleVolumes.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/level/rules/SpeedLimits.h"

namespace tarnhill {
namespace {

constexpr float kVolumeHeight = 3;
constexpr float kProbeStep = 4;

bool IsStraight(const Polyline& line, WaySpan span, float tolerance) {
    constexpr float kHeightTolerance = 0.8f;
    const Vec3 start = line.PointAt(span.from);
    const Vec3 direction = Normalized(line.PointAt(span.to) - start);
    // Samples the line every 4 m against the chord between the span's ends; a bend between two
    // samples goes unnoticed.
    for (float along = span.from; along < span.to; along += kProbeStep) {
        const Vec3 relative = line.PointAt(along) - start;
        const Vec3 stray = relative - direction * Dot(relative, direction);
        if (Length(Flat(stray)) > tolerance || std::abs(stray.y) > kHeightTolerance) return false;
    }
    return true;
}

}  // namespace

SceneObject& AddRuleVolume(SceneObject& parent, std::string name, const Pose& pose, Vec2 size) {
    SceneObject& volume = parent.AddChild(std::move(name));
    volume.SetPose(pose);
    volume.layer = Layers::kRuleTriggers;
    AddTriggerBox(volume, {size.x, kVolumeHeight, size.y}, {0, kVolumeHeight / 2, 0});
    return volume;
}

SceneObject& AddLaneVolume(SceneObject& parent, std::string name, const City::Way& way, WaySpan span, float offset,
                           float width) {
    const Vec3 start = way.centre.PointAt(span.from, offset);
    const Vec3 end = way.centre.PointAt(span.to, offset);
    return AddRuleVolume(parent, std::move(name), {(start + end) / 2.f, LookRotation(Normalized(end - start))},
                         {width, Distance(start, end)});
}

WaySpan StraightPart(const City::Way& way, WaySpan span, float tolerance) {
    if (IsStraight(way.centre, span, tolerance)) return span;
    WaySpan best{span.from, span.from};
    // Each start is first tried with a piece one step longer than the best, so after a best of 12
    // m it begins at 16 m. On a tie the earliest piece stays.
    for (float from = span.from; from + best.Length() < span.to; from += kProbeStep) {
        WaySpan longer{from, from + best.Length() + kProbeStep};
        for (; longer.to <= span.to && IsStraight(way.centre, longer, tolerance); longer.to += kProbeStep)
            best = longer;
    }
    return best;
}

int ZoneLimitFor(int signedSpeed) { return static_cast<int>(std::ceil(signedSpeed * SpeedZone::kLimitFactor)); }

void CarEvent::Fire(std::function<void()>& call) {
    // With `once`, the function is taken out before it runs, so a later call finds it empty and
    // does nothing.
    if (const auto action = once ? std::exchange(call, nullptr) : call) action();
}

}  // namespace tarnhill
