/*
 * Keeps a Bullet hinge between the joint's own body and the connected one, or the fixed world if
 * that has no proxy. Every physics step calls Connect, which makes the constraint if it is absent
 * or the connected body has changed. Release and the destructor take it out of the Bullet world
 * again.
 */
#include "engine/physics/detail/HingeProxy.h"

#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/Bullet.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace tarnhill {
namespace {

BodyProxy* ProxyOf(const Rigidbody* body) { return body ? BodyProxy::Of(*body) : nullptr; }

}  // namespace

HingeProxy::HingeProxy(HingeJoint& source) : joint(source), world(PhysicsWorld::Shared()) { world->AddHinge(*this); }

HingeProxy::~HingeProxy() {
    Disconnect();
    world->RemoveHinge(*this);
}

void HingeProxy::Connect() {
    // A hinge that could not be joined has no constraint, so it gets past this test and tries
    // again at the next step.
    if (constraint && other == ProxyOf(joint.connectedBody)) return;
    Disconnect();
    own = ProxyOf(joint.Sibling<Rigidbody>());
    other = ProxyOf(joint.connectedBody);
    // One end must be free to move: a kinematic body hinged to another, or to the world, gets no
    // constraint.
    if (!own || (own->Body().isKinematic && (!other || other->Body().isKinematic))) return;

    // Bullet's hinges turn about the z axis of their frames.
    const Quat toAxis = FromBullet(shortestArcQuat(ToBullet(kForward), ToBullet(Normalized(joint.axis))));
    const btTransform frame =
        ToBullet(Pose{joint.Owner().TransformPoint(joint.anchor), joint.Owner().Rotation() * toAxis});
    btRigidBody& first = own->BulletBody();
    const btTransform inFirst = first.getCenterOfMassTransform().inverseTimes(frame);
    if (other) {
        btRigidBody& second = other->BulletBody();
        btTransform otherEnd = frame;
        if (!joint.autoConfigureConnectedAnchor)
            otherEnd.setOrigin(ToBullet(joint.connectedBody->Owner().TransformPoint(joint.connectedAnchor)));
        constraint = std::make_unique<btHingeConstraint>(first, second, inFirst,
                                                         second.getCenterOfMassTransform().inverseTimes(otherEnd));
    } else {
        constraint = std::make_unique<btHingeConstraint>(first, inFirst);
    }
    world->Bullet().Dynamics().addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    own->Wake();
}

// Afterwards own and other may point to bodies that are gone; they are only compared until Connect
// sets them anew.
void HingeProxy::Release(const BodyProxy& body) {
    if (&body == own || &body == other) Disconnect();
}

void HingeProxy::Disconnect() {
    if (!constraint) return;
    world->Bullet().Dynamics().removeConstraint(constraint.get());
    constraint.reset();
    own->Wake();
}

}  // namespace tarnhill
