/*
 * Turns the fields of a collider and the transform of its object into a world-space `Volume`, and
 * passes changes on to its `ColliderProxy`. The proxy lives from enable to disable; outside that
 * span the change notices do nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderProxy.h"

namespace tarnhill {
namespace {

Pose PoseAt(const SceneObject& object, Vec3 center) { return {object.TransformPoint(center), object.Rotation()}; }

// A mirrored object has a negative scale, but extents and radii must not be negative.
Vec3 SizeScale(const SceneObject& object) { return glm::abs(object.WorldScale()); }

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::AttachedBody() const {
    const std::uint32_t version = SceneObject::StructureVersion();
    // Searches the ancestors only when the structure version has changed since the last call; a
    // null result is remembered too.
    if (std::exchange(attachedBodyVersion, version) != version) attachedBody = Owner().GetInParent<Rigidbody>();
    return attachedBody;
}

Bounds Collider::WorldBounds() const { return WorldVolume().ComputeBounds(); }

void Collider::Refresh() {
    if (proxy) proxy->NoteChanged();
}

void Collider::OnEnable() {
    Owner().WatchTransform();
    proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable() { proxy.reset(); }

void Collider::OnTransformChanged() {
    if (proxy) proxy->NoteMoved();
}

Volume BoxCollider::WorldVolume() const {
    return {Volume::Kind::Box, PoseAt(Owner(), center), glm::abs(size) * SizeScale(Owner()) * 0.5f};
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = SizeScale(Owner());
    // A sphere is a capsule without an axis. It can't be stretched, so the largest scale counts:
    // radius 0.5 at scale (1, 2, 3) gives 1.5.
    return {Volume::Kind::Capsule, PoseAt(Owner(), center), {}, radius * std::max({scale.x, scale.y, scale.z})};
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = SizeScale(Owner());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The height includes the round ends: height 2 with radius 0.5 leaves a half axis of 0.5. A
    // capsule too short for its ends becomes a sphere.
    const float halfAxis = std::max(0.f, height * scale.y / 2 - worldRadius);
    return {Volume::Kind::Capsule, PoseAt(Owner(), center), {0, halfAxis, 0}, worldRadius};
}

Volume PlaneCollider::WorldVolume() const { return {Volume::Kind::Plane, Owner().GetPose(), {}}; }

Volume MeshCollider::WorldVolume() const {
    return {Volume::Kind::Mesh, Owner().GetPose(), Owner().WorldScale(), 0, mesh.get()};
}

BoxCollider& AddTriggerBox(SceneObject& object, Vec3 size, Vec3 center) {
    auto& box = object.Add<BoxCollider>(size, center);
    box.isTrigger = true;
    return box;
}

SceneObject& Collision::Other() const { return body ? body->Owner() : collider.Owner(); }

}  // namespace tarnhill
