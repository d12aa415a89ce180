#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"

namespace tarnhill {

class BodyProxy;

/// The world axes along or about which a body may not move; combine them with `|`.
enum class Constraints : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};
constexpr Constraints operator|(Constraints a, Constraints b) { return Constraints(unsigned(a) | unsigned(b)); }

/// Moves its object by the laws of motion; the colliders on the object and below it give it its shape. Every field
/// may be written at any time. Setting the object's position or rotation teleports the body.
///
/// During a physics step the object has the body's true pose. During a frame it has the drawn pose, which is
/// blended between the last two steps.
class Rigidbody final : public Component {
public:
    float mass = 1;             ///< Kilograms.
    float drag = 0;             ///< The share of the velocity lost per second.
    float angularDrag = 0.05f;  ///< The same for the angular velocity.
    bool useGravity = true;
    /// Moved only by scripts, through its object or `MovePosition`. It pushes other bodies and sets off triggers.
    bool isKinematic = false;
    Constraints constraints = Constraints::None;
    /// In the object's frame; the middle of the solid colliders when unset.
    std::optional<Vec3> centerOfMass;
    Vec3 velocity;         ///< Metres per second. For a kinematic body, how it moved in the last step.
    Vec3 angularVelocity;  ///< Radians per second about the world axes.

    Rigidbody();
    ~Rigidbody() override;

    float Speed() const { return Length(velocity); }
    /// The true pose, also during a frame.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 PointVelocity(Vec3 worldPoint) const;

    /// Newtons at the centre of mass, acting during the next step.
    void AddForce(Vec3 worldForce) { force += worldForce; }
    void AddRelativeForce(Vec3 localForce) { force += Owner().TransformDirection(localForce); }
    /// Puts the body there in the next step; the move is drawn smoothly, unlike a teleport.
    void MovePosition(Vec3 position) { targetPosition = position; }
    void MoveRotation(Quat rotation) { targetRotation = rotation; }
    /// Takes away all linear and angular velocity.
    void Halt() { velocity = angularVelocity = {}; }

private:
    friend class BodyProxy;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 force;
    std::optional<Vec3> targetPosition;
    std::optional<Quat> targetRotation;
    std::unique_ptr<BodyProxy> proxy;  ///< Present while enabled.
};

/// Adds a body that is moved only by scripts.
Rigidbody& AddKinematicBody(SceneObject& object);

}  // namespace tarnhill
