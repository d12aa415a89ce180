#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

/// Only the physics' own source files include this. Bullet doesn't care about handedness, so values pass unchanged.
namespace tarnhill {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// A Bullet world whose steps cost nothing for static objects: they are only in its broad phase, not in the list
/// that every step walks several times. Gravity, drag and kinematic velocities are applied from outside.
class BulletWorld {
public:
    BulletWorld();

    btDiscreteDynamicsWorld& Dynamics() { return dynamics; }
    /// An object's user index is its layer.
    void AddStatic(btCollisionObject& object);
    void MoveStatic(btCollisionObject& object, const Pose& pose);
    void RemoveStatic(btCollisionObject& object);

private:
    static btDefaultCollisionConstructionInfo Pools();

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    struct DynamicsWorld : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void saveKinematicState(btScalar) override {}
    };

    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace tarnhill
