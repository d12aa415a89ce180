/*
 * Runs the physics step for the world that the proxies share. Changes to colliders are collected
 * in a pending list and applied in one go, before Bullet moves the bodies and again afterwards.
 * Contacts are then read from Bullet's manifolds, while trigger overlaps come from the grid. Both
 * are gathered first and reported at the very end.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/PerLaunch.h"
#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/Bullet.h"
#include "engine/physics/detail/HingeProxy.h"

namespace tarnhill {
namespace {

/// Bullet keeps contact points for a while after the surfaces have parted.
constexpr float kTouchingGap = 0.01f;

PerLaunch<std::shared_ptr<PhysicsWorld>> sharedWorld;

ColliderProxy& ColliderOf(const btCollisionObject& object, int childIndex) {
    // A rigid body's user pointer is its BodyProxy, which finds the collider by child index; a
    // static object's is the collider itself.
    if (btRigidBody::upcast(&object)) return static_cast<BodyProxy*>(object.getUserPointer())->Solid(childIndex);
    return *static_cast<ColliderProxy*>(object.getUserPointer());
}

Vec3 ApproachVelocity(const ColliderProxy& collider) {
    return collider.body ? collider.body->ApproachVelocity() : Vec3{};
}

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<BulletWorld>()) {}
PhysicsWorld::~PhysicsWorld() = default;

const std::shared_ptr<PhysicsWorld>& PhysicsWorld::Shared() {
    if (!*sharedWorld) sharedWorld = std::make_shared<PhysicsWorld>();
    return *sharedWorld;
}

void PhysicsWorld::SetLayersMeet(int layerA, int layerB, bool meet) {
    // Written for both orders, so the masks stay symmetric.
    for (auto [layer, other] : {std::pair{layerA, layerB}, std::pair{layerB, layerA}}) {
        LayerMask& avoided = avoidedLayers.at(layer);
        avoided = meet ? avoided & ~MaskOf(other) : avoided | MaskOf(other);
    }
}

void PhysicsWorld::AddPending(ColliderProxy& collider) {
    // However often a collider changes between steps, it is listed once.
    if (collider.pendingIndex) return;
    collider.pendingIndex = pending.size();
    pending.push_back(&collider);
}

void PhysicsWorld::RemovePending(ColliderProxy& collider) {
    // The slot is emptied, not erased, because the colliders behind it have stored their own
    // positions in the list.
    if (collider.pendingIndex) pending[*collider.pendingIndex] = nullptr;
}

void PhysicsWorld::ApplyPending() {
    for (ColliderProxy* collider : pending) {
        if (!collider) continue;
        collider->pendingIndex.reset();
        collider->ApplyChanges();
    }
    pending.clear();
}

void PhysicsWorld::WakeBodiesIn(const Bounds& area) {
    // The margin also catches bodies that rest on the area with a small gap.
    constexpr float kMargin = 0.1f;
    grid.Search({area.min - kMargin, area.max + kMargin}, ColliderGrid::Kinds::Solids, [](ColliderProxy& collider) {
        if (collider.body) collider.body->Wake();
    });
}

void PhysicsWorld::ReleaseHinges(const BodyProxy& body) {
    for (HingeProxy* hinge : hinges) hinge->Release(body);
}

Bounds PhysicsWorld::SweptBounds(const Ray& ray, float distance, float radius) {
    const Vec3 end = ray.At(distance);
    // Sorting the ends lets the ray point any way: from x = 5 to -5 with radius 1 gives -6 to 6.
    return {glm::min(ray.origin, end) - radius, glm::max(ray.origin, end) + radius};
}

void PhysicsWorld::ShowPoses(float blend) {
    for (BodyProxy* body : bodies) body->ShowPose(blend);
}

void PhysicsWorld::Step() {
    ApplyPending();
    for (BodyProxy* body : bodies) body->BeginStep();
    for (HingeProxy* hinge : hinges) hinge->Connect();
    wheels.Step(*this);
    for (BodyProxy* body : bodies) body->HandToBullet();
    // With no substeps allowed, Bullet advances by exactly the time given, in one step.
    if (!bodies.empty()) bullet->Dynamics().stepSimulation(Time::kPhysicsStep, /*maxSubSteps=*/0);
    for (BodyProxy* body : bodies) body->TakeFromBullet();
    // Must precede ApplyPending, which can detach colliders and so upset the child indices that
    // the contact points refer to.
    FindContacts();
    ApplyPending();
    // Reads the bounds and volumes that ApplyPending has just refreshed.
    FindTriggerOverlaps();
    // Game code runs only here, where nothing is being walked that it could change.
    triggers.Report();
    contacts.Report();
}

void PhysicsWorld::FindContacts() {
    btDispatcher& dispatcher = *bullet->Dynamics().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point 0.015 apart counts only if it took an impulse in this step, as when bodies
            // hit and bounced apart again.
            if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
            const ColliderProxy& a = ColliderOf(*manifold.getBody0(), point.m_index0);
            const ColliderProxy& b = ColliderOf(*manifold.getBody1(), point.m_index1);
            // The solver has already changed the velocities, so those from before are used. If a
            // falls at 5 onto a static b, the result is 5 upwards.
            contacts.Add({a, b, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                          ApproachVelocity(b) - ApproachVelocity(a)});
            break;
        }
    }
}

void PhysicsWorld::FindTriggerOverlaps() {
    for (BodyProxy* body : bodies) {
        for (ColliderProxy* own : body->Colliders()) {
            // A solid needs to look only for triggers, but a trigger looks for both. Two colliders
            // without bodies are never paired, as the search starts from bodies.
            const auto kinds = own->isTrigger ? ColliderGrid::Kinds::Both : ColliderGrid::Kinds::Triggers;
            grid.Search(own->bounds, kinds, [&](const ColliderProxy& other) {
                // A pair of two bodies is found from both sides.
                if (other.body == body || (other.body && other.id < own->id)) return;
                if (LayersMeet(own->layer, other.layer) && Overlap(own->volume, other.volume)) {
                    triggers.Add({*own, other});
                }
            });
        }
    }
}

}  // namespace tarnhill
