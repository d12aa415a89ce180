#pragma once

#include <functional>
#include <string>

#include "content/city/RoadNetwork.h"
#include "game/vehicle/CarTrigger.h"

/// What the city's rules and the levels' features make their trigger volumes with.
namespace tarnhill {

/// A volume that stands on the ground at `pose` and meets only the player's car. `size` is its width and length.
SceneObject& AddRuleVolume(SceneObject& parent, std::string name, const Pose& pose, Vec2 size);

/// A part of a way, by distances along it.
struct WaySpan {
    float from = 0, to = 0;

    float Length() const { return to - from; }
    bool Overlaps(const WaySpan& other) const { return from < other.to && other.from < to; }
};

/// One straight volume from one end of `span` to the other, `offset` metres right of the middle of the road.
SceneObject& AddLaneVolume(SceneObject& parent, std::string name, const City::Way& way, WaySpan span, float offset,
                           float width);
/// The longest part of `span` that strays no more than `tolerance` metres from a straight line.
WaySpan StraightPart(const City::Way& way, WaySpan span, float tolerance);

/// `pose` moved by `local`, which is in its own frame.
inline Pose Moved(const Pose& pose, Vec3 local) { return {pose.position + pose.rotation * local, pose.rotation}; }
inline Pose Turned(const Pose& pose, float degrees) { return {pose.position, pose.rotation * Euler(0, degrees, 0)}; }

/// The `speedLimit` that makes a speed zone fine the driver just above this reading of the speedometer.
int ZoneLimitFor(int signedSpeed);

/// Scene wiring: calls a function when the player's car enters or leaves the volume.
class CarEvent : public CarTrigger {
public:
    std::function<void()> entered, left;
    bool once = true;  ///< For each of the two.

private:
    void OnCarEnter(Collider& /*body*/) override { Fire(entered); }
    void OnCarExit(Collider& /*body*/) override { Fire(left); }
    void Fire(std::function<void()>& call);
};

}  // namespace tarnhill
