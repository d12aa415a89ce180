/*
 * Reads a body's motion through its `BodyProxy`, which exists while the component is enabled.
 * Without one the object's own pose is given.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/detail/BodyProxy.h"

namespace tarnhill {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

Vec3 Rigidbody::Position() const { return proxy ? proxy->TruePose().position : Owner().Position(); }

Quat Rigidbody::Rotation() const { return proxy ? proxy->TruePose().rotation : Owner().Rotation(); }

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    // Spin adds to the speed away from the centre of mass: (0, 1, 0) radians per second at an
    // offset of (2, 0, 0) adds (0, 0, -2).
    return proxy ? velocity + Cross(angularVelocity, worldPoint - proxy->WorldCenterOfMass()) : Vec3{};
}

void Rigidbody::OnEnable() { proxy = std::make_unique<BodyProxy>(*this); }

void Rigidbody::OnDisable() { proxy.reset(); }

Rigidbody& AddKinematicBody(SceneObject& object) {
    auto& body = object.Add<Rigidbody>();
    body.isKinematic = true;
    return body;
}

}  // namespace tarnhill
