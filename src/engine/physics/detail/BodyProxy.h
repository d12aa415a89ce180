#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Rigidbody.h"

class btCompoundShape;
class btRigidBody;

namespace tarnhill {

class PhysicsWorld;
struct ColliderProxy;

/// The physics' record of an enabled rigid body. It keeps three things in step: the component's fields, its object's
/// transform and the Bullet body.
class BodyProxy {
public:
    explicit BodyProxy(Rigidbody& source);
    ~BodyProxy();

    /// Null for a body that is switched off.
    static BodyProxy* Of(const Rigidbody& body) { return body.proxy.get(); }

    Rigidbody& Body() const { return body; }
    btRigidBody& BulletBody() const { return *bulletBody; }
    const std::vector<ColliderProxy*>& Colliders() const { return colliders; }
    /// The collider that is child `index` of the Bullet body's shape.
    ColliderProxy& Solid(int index) const;
    void AddCollider(ColliderProxy& collider);
    void RemoveCollider(ColliderProxy& collider);

    /// After taking over any move that a script has made to the object.
    const Pose& TruePose();
    /// Gives the object a pose between the last two steps: 1 is the true pose.
    void ShowPose(float blend);

    /// The stages of a step. Between the first two the wheels may change the velocities.
    void BeginStep();
    void HandToBullet();
    void TakeFromBullet();
    void Wake();
    bool IsAsleep() const;

    Vec3 WorldCenterOfMass() const { return current.position + current.rotation * centerOfMass; }
    /// The change of velocity from an impulse, and of angular velocity from an angular impulse.
    Vec3 LinearResponse(Vec3 impulse) const;
    Vec3 AngularResponse(Vec3 angularImpulse) const;
    /// Before the contacts of this step were resolved.
    Vec3 ApproachVelocity() const { return approachVelocity; }

private:
    /// The fields whose change needs a new Bullet body.
    struct Setup {
        float mass = 0;
        bool isKinematic = false;
        Constraints constraints = Constraints::None;
        std::optional<Vec3> centerOfMass;

        bool operator==(const Setup&) const = default;
    };

    void Rebuild(const Setup& wanted);
    void BuildShape();
    void LeaveWorld();
    void MeasureKinematicMotion();
    void ApplyForces();

    Rigidbody& body;
    std::shared_ptr<PhysicsWorld> world;
    std::vector<ColliderProxy*> colliders;
    std::vector<ColliderProxy*> solids;  ///< In the order of `shape`'s children.
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> bulletBody;
    std::optional<Setup> setup;  ///< Unset while out of the Bullet world.
    Vec3 centerOfMass;

    Pose previous, current;
    Pose simulated;  ///< Where Bullet has the body.
    Pose shown;      ///< What the object was last given, as it reads back.
    std::uint32_t shownVersion = 0;
    bool showsTruePose = true;
    int stepsSinceMove = 0;
    Vec3 approachVelocity;
};

}  // namespace tarnhill
