/*
 * Couples a `Rigidbody` with its `btRigidBody`. `BeginStep` takes in what scripts changed,
 * `HandToBullet` passes on the velocities, and after Bullet's step `TakeFromBullet` fetches the
 * result. `previous` and `current` are the true poses that `ShowPose` blends, `shown` is the pose
 * last seen on the object, and `simulated` is the one last agreed with Bullet. An empty `setup`
 * means that the body is out of Bullet's world and gets rebuilt in the next `BeginStep`.
 */
#include "engine/physics/detail/BodyProxy.h"

#include "engine/physics/detail/Bullet.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace tarnhill {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kSleepSpeed = 0.05f;

bool Same(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

/// 1 for each axis that is free and 0 for each that is frozen, from three bits that start at `x`.
Vec3 FreeAxes(Constraints constraints, Constraints x) {
    // Shifts the first bit of the group: from `FreezeRotationX`, 8, axis 1 tests 16, which is
    // `FreezeRotationY`.
    const auto isFree = [&](int axis) { return (unsigned(constraints) & unsigned(x) << axis) == 0; };
    return {isFree(0), isFree(1), isFree(2)};
}

void NoteChangedColliders(const SceneObject& root) {
    for (Collider* collider : root.GetAllInChildren<Collider>()) collider->Refresh();
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& source)
    : body(source), world(PhysicsWorld::Shared()), bulletBody(std::make_unique<btRigidBody>(0.f, nullptr, nullptr)) {
    // All four start equal, so the first step sees neither a move nor anything to blend.
    previous = current = simulated = shown = body.Owner().GetPose();
    shownVersion = body.Owner().TransformVersion();
    bulletBody->setUserPointer(this);
    bulletBody->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    world->AddBody(*this);
    // Colliders that were enabled before this body need to hear that it is there.
    NoteChangedColliders(body.Owner());
}

BodyProxy::~BodyProxy() {
    LeaveWorld();
    for (ColliderProxy* collider : colliders) {
        // A collider can outlive this proxy and must not keep a pointer to it.
        collider->body = nullptr;
        collider->NoteChanged();
    }
    world->RemoveBody(*this);
}

// An index below the range gives the first solid and one above it the last. There must be at least
// one solid.
ColliderProxy& BodyProxy::Solid(int index) const { return *solids[Clamp(index, 0, int(solids.size()) - 1)]; }

void BodyProxy::AddCollider(ColliderProxy& collider) {
    colliders.push_back(&collider);
    // Triggers have no part in the shape, so only a solid collider calls for a rebuild.
    if (!collider.isTrigger) LeaveWorld();
}

void BodyProxy::RemoveCollider(ColliderProxy& collider) {
    std::erase(colliders, &collider);
    if (!collider.isTrigger) LeaveWorld();
}

void BodyProxy::LeaveWorld() {
    if (!setup) return;
    // Hinges refer to the Bullet body, so they go before it does.
    world->ReleaseHinges(*this);
    world->Bullet().Dynamics().removeRigidBody(bulletBody.get());
    setup.reset();
}

void BodyProxy::BuildShape() {
    solids.clear();
    Bounds extent;
    for (ColliderProxy* collider : colliders) {
        if (collider->isTrigger) continue;
        solids.push_back(collider);
        Volume local = collider->volume;
        // Measured in the body's frame, the extent and the default centre of mass don't depend on
        // where the body stands.
        local.pose = collider->poseInBody;
        extent.Include(local.ComputeBounds());
    }
    centerOfMass = body.centerOfMass.value_or(extent.Center());
    shape = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (ColliderProxy* solid : solids) {
        // Bullet puts a body's origin at its centre of mass, so the children shift by it: a box at
        // y = 1 with the centre of mass at 0.25 goes to 0.75.
        shape->addChildShape(ToBullet(Pose{solid->poseInBody.position - centerOfMass, solid->poseInBody.rotation}),
                             &solid->Shape());
    }
}

void BodyProxy::Rebuild(const Setup& wanted) {
    // Must come first: `BuildShape` destroys the old shape, which Bullet's world would still be
    // using.
    LeaveWorld();
    BuildShape();
    // To Bullet a mass of 0 means that forces and impacts can't move the body.
    const float mass = wanted.isKinematic ? 0 : wanted.mass;
    // Stands in as the inertia of a body without solid colliders, which has no shape to work it
    // out from.
    btVector3 inertia = ToBullet(Vec3{mass});
    if (!solids.empty()) shape->calculateLocalInertia(mass, inertia);
    bulletBody->setCollisionShape(shape.get());
    bulletBody->setMassProps(mass, inertia);
    bulletBody->setCollisionFlags(wanted.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    bulletBody->setLinearFactor(ToBullet(FreeAxes(wanted.constraints, Constraints::FreezePositionX)));
    bulletBody->setAngularFactor(ToBullet(FreeAxes(wanted.constraints, Constraints::FreezeRotationX)));
    bulletBody->setUserIndex(solids.empty() ? body.Owner().layer : solids.front()->layer);
    if (!solids.empty()) bulletBody->setFriction(solids.front()->collider.friction);
    bulletBody->setCenterOfMassTransform(ToBullet(Pose{WorldCenterOfMass(), current.rotation}));
    bulletBody->forceActivationState(ACTIVE_TAG);
    bulletBody->setDeactivationTime(0);
    world->Bullet().Dynamics().addRigidBody(bulletBody.get());
    setup = wanted;
}

const Pose& BodyProxy::TruePose() {
    const SceneObject& object = body.Owner();
    if (object.TransformVersion() == shownVersion) return current;
    const Pose now = object.GetPose();
    // A part that differs from `shown` was set by a script, and overwrites both poses so that the
    // teleport isn't blended. The other part keeps its true value: with x drawn at 1.5 between
    // steps at 1 and 2, setting only the rotation leaves the true x at 2.
    if (now.position != shown.position) previous.position = current.position = now.position;
    if (now.rotation != shown.rotation) previous.rotation = current.rotation = now.rotation;
    shown = now;
    shownVersion = object.TransformVersion();
    return current;
}

void BodyProxy::ShowPose(float blend) {
    TruePose();
    const bool wantsTruePose = blend >= 1 || Same(previous, current);
    // Spares a resting body the write to its transform on every call.
    if (wantsTruePose && showsTruePose) return;
    SceneObject& object = body.Owner();
    object.SetPose(wantsTruePose ? current
                                 : Pose{Lerp(previous.position, current.position, blend),
                                        Slerp(previous.rotation, current.rotation, blend)});
    // Noting the pose and version as the object now has them keeps `TruePose` from taking this
    // write for a teleport.
    shown = object.GetPose();
    shownVersion = object.TransformVersion();
    showsTruePose = wantsTruePose;
}

void BodyProxy::BeginStep() {
    previous = TruePose();
    if (body.targetPosition || body.targetRotation) {
        // The targets are used up here, and an unset one leaves its part of the pose alone.
        // `previous` stays behind, so the move is drawn smoothly.
        current = {std::exchange(body.targetPosition, {}).value_or(current.position),
                   std::exchange(body.targetRotation, {}).value_or(current.rotation)};
        showsTruePose = false;
    }
    const Setup wanted{body.mass, body.isKinematic, body.constraints, body.centerOfMass};
    if (setup != wanted) {
        // Velocity from one mode isn't carried into the other. A body without a `setup` has no
        // mode to compare and keeps what a script gave it.
        if (setup && setup->isKinematic != wanted.isKinematic) body.Halt();
        Rebuild(wanted);
    }
    // Has to run before `simulated` catches up below, since it measures the move against it.
    if (body.isKinematic) MeasureKinematicMotion();
    if (!Same(current, simulated)) {
        bulletBody->setCenterOfMassTransform(ToBullet(Pose{WorldCenterOfMass(), current.rotation}));
        simulated = current;
        Wake();
    }
    if (!body.isKinematic) ApplyForces();
    // Also cleared for a kinematic body, so that forces don't pile up until it is switched back.
    body.force = {};
}

/// Scripts move a kinematic body once a frame, which is less often than once a step.
void BodyProxy::MeasureKinematicMotion() {
    constexpr int kStepsPerMoveAtMost = 3;
    constexpr float kTeleportSpeed = 80;
    stepsSinceMove = std::min(stepsSinceMove + 1, kStepsPerMoveAtMost);
    body.angularVelocity = {};
    if (current.position != simulated.position) {
        // Spreads the move over the steps it took: 0.3 metres, two steps after the last move,
        // count as 0.15 a step.
        body.velocity = (current.position - simulated.position) / (kStep * std::exchange(stepsSinceMove, 0));
        // So fast a move is taken for a teleport and must not pass its speed on to what the body
        // touches.
        if (body.Speed() > kTeleportSpeed) body.velocity = {};
    } else if (stepsSinceMove == kStepsPerMoveAtMost) {
        // Until the third step without a move the old velocity stands, so steps between two frames
        // don't read as stops.
        body.velocity = {};
    }
}

void BodyProxy::ApplyForces() {
    // Bullet still has the velocities of the last step, so a difference means that a script wrote
    // to the fields.
    if (body.force != Vec3{} || body.velocity != FromBullet(bulletBody->getLinearVelocity()) ||
        body.angularVelocity != FromBullet(bulletBody->getAngularVelocity())) {
        Wake();
    }
    // Otherwise gravity would build up speed in a body that lies still.
    if (IsAsleep()) return;
    body.velocity += (body.force / body.mass + (body.useGravity ? Physics::kGravity : Vec3{})) * kStep;
    // The factor is 0 on a frozen axis, which wipes its velocity. The clamp stops a large drag
    // from reversing the motion.
    body.velocity *= FromBullet(bulletBody->getLinearFactor()) * Clamp01(1 - body.drag * kStep);
    body.angularVelocity *= FromBullet(bulletBody->getAngularFactor()) * Clamp01(1 - body.angularDrag * kStep);
}

void BodyProxy::HandToBullet() {
    // Kept because contacts change the velocity during Bullet's step.
    approachVelocity = body.velocity;
    bulletBody->setLinearVelocity(ToBullet(body.velocity));
    bulletBody->setAngularVelocity(ToBullet(body.angularVelocity));
}

void BodyProxy::TakeFromBullet() {
    // A kinematic body keeps the pose from its scripts and the velocity measured from it.
    if (!body.isKinematic) {
        body.velocity = FromBullet(bulletBody->getLinearVelocity());
        body.angularVelocity = FromBullet(bulletBody->getAngularVelocity());
        if (!IsAsleep()) {
            const btTransform& transform = bulletBody->getCenterOfMassTransform();
            current.rotation = FromBullet(transform.getRotation());
            // Goes from the centre of mass back to the object's origin: upright, with the centre
            // of mass at y = 0.5, a Bullet height of 3 gives 2.5.
            current.position = FromBullet(transform.getOrigin()) - current.rotation * centerOfMass;
            // Keeps the next `BeginStep` from taking Bullet's own result for a move by a script.
            simulated = current;
            showsTruePose = false;
        }
    }
    ShowPose(1);
}

void BodyProxy::Wake() { bulletBody->activate(/*forceActivation=*/true); }

bool BodyProxy::IsAsleep() const { return !bulletBody->isActive(); }

Vec3 BodyProxy::LinearResponse(Vec3 impulse) const {
    // The change in velocity. It is zero along frozen axes, and for a kinematic body, whose
    // inverse mass is 0.
    return impulse * FromBullet(bulletBody->getLinearFactor()) * bulletBody->getInvMass();
}

Vec3 BodyProxy::AngularResponse(Vec3 angularImpulse) const {
    const btVector3& free = bulletBody->getAngularFactor();
    // The factor applies twice: first so that frozen axes take in no impulse, then because the
    // tensor can turn an impulse about a free axis into spin about a frozen one.
    return FromBullet(bulletBody->getInvInertiaTensorWorld() * (ToBullet(angularImpulse) * free) * free);
}

}  // namespace tarnhill
