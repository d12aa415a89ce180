/*
 * Turns a distance travelled along the path into a pose, and advances that distance each physics
 * step until an open path ends.
 */
#include "engine/traffic/PathFollower.h"

#include "engine/physics/Rigidbody.h"

namespace tarnhill {

Pose PathFollower::CurrentPose() const {
    const auto pointAt = [&](float distance) {
        return path.PointAt(loop ? Repeat(distance, path.Length()) : distance);
    };
    const Vec3 behind = pointAt(travelled - smoothing), ahead = pointAt(travelled + smoothing);
    return {(behind + ahead + 2.f * pointAt(travelled)) / 4.f, LookRotation(ahead - behind)};
}

void PathFollower::OnPhysicsStep() {
    if (HasArrived() || speed <= 0) return;
    // The check above keeps zero out of this division: in Time mode a path of 200 m and a value of
    // 20 give 10 m/s.
    travelled += (mode == Mode::Time ? path.Length() / speed : speed) * Time::Delta();
    travelled = loop ? Repeat(travelled, path.Length()) : std::min(travelled, path.Length());

    const Pose pose = CurrentPose();
    Rigidbody* body = Sibling<Rigidbody>();
    if (!body) return Owner().SetPose(pose);
    body->MovePosition(pose.position);
    body->MoveRotation(pose.rotation);
}

}  // namespace tarnhill
