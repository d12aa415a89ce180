#include "engine/physics/detail/Bullet.h"

#include "engine/physics/Physics.h"

namespace tarnhill {

btDefaultCollisionConstructionInfo BulletWorld::Pools() {
    // Bullet's own pools hold 4096 contacts and as many pair handlers, about 4 MB written through when the world is
    // made. A level touches a few dozen pairs at once; those beyond the pools come from the heap instead.
    constexpr int kPooled = 256;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooled;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
    return pools;
}

BulletWorld::BulletWorld() {
    dynamics.setGravity({0, 0, 0});
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;  // Overlaps are undone without adding speed.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    broadphase.m_fupdates = 0;            // Otherwise every step rebalances a share of the static tree.
    broadphase.setVelocityPrediction(1);  // Boxes that reach ahead need far fewer searches of the static tree.
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    return !(first.isStaticOrKinematicObject() && second.isStaticOrKinematicObject()) &&
           Physics::LayersMeet(first.getUserIndex(), second.getUserIndex());
}

void BulletWorld::AddStatic(btCollisionObject& object) {
    object.forceActivationState(ISLAND_SLEEPING);
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    // A new proxy looks for what it overlaps at once, but with no body in the world all that it can find are static
    // objects, whose pairs the filter turns down: a third of the time that the town's thousands of colliders take to
    // enter as a level starts. The count of pairs found, which the search also keeps, decides how many pairs the
    // next step checks for parting; that step checks all of them either way, since each of its pairs is counted too.
    broadphase.m_deferedcollide = dynamics.getNumCollisionObjects() == 0;
    object.setBroadphaseHandle(broadphase.createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                                      btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter,
                                                      &dispatcher));
    broadphase.m_deferedcollide = false;
}

void BulletWorld::MoveStatic(btCollisionObject& object, const Pose& pose) {
    object.setWorldTransform(ToBullet(pose));
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    broadphase.setAabb(object.getBroadphaseHandle(), min, max, &dispatcher);
}

void BulletWorld::RemoveStatic(btCollisionObject& object) {
    broadphase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
}

}  // namespace tarnhill
