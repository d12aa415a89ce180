#include "engine/physics/detail/ColliderProxy.h"

#include <future>
#include <thread>

#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/Bullet.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace tarnhill {
namespace {

struct ScaledTriangles {
    ScaledTriangles(const CollisionMesh& mesh, Vec3 scale)
        : vertices(mesh.vertices), indices(mesh.indices.begin(), mesh.indices.end()) {
        for (Vec3& vertex : vertices) vertex *= scale;
    }

    std::vector<Vec3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles{int(indices.size() / 3), indices.data(), 3 * sizeof(int),
                                         int(vertices.size()),    &vertices[0].x, sizeof(Vec3)};
};

/// A mesh shape that owns its triangles.
struct MeshShape : ScaledTriangles, btBvhTriangleMeshShape {
    MeshShape(const CollisionMesh& mesh, Vec3 scale)
        : ScaledTriangles(mesh, scale), btBvhTriangleMeshShape(&triangles, /*useQuantizedAabbCompression=*/true) {}
};

/// The tree over a large mesh takes long to build, and the town's streets come back in every level: colliders of the
/// same mesh at the same scale share one shape for as long as the mesh lives. The tree is built on another thread,
/// from when a collider is enabled, while the main thread goes on making the scene; the first use waits for it.
std::shared_future<std::shared_ptr<btCollisionShape>> SharedMeshShape(std::shared_ptr<const CollisionMesh> mesh,
                                                                      Vec3 scale) {
    struct Made {
        std::weak_ptr<const CollisionMesh> mesh;
        Vec3 scale;
        std::shared_future<std::shared_ptr<btCollisionShape>> shape;
    };
    // Never destroyed, like the meshes that statics hold; a shape knows no world, so launches can share it.
    static auto& made = *new std::vector<Made>;
    std::erase_if(made, [](const Made& entry) { return entry.mesh.expired(); });
    for (const Made& entry : made) {
        if (entry.mesh.lock() == mesh && entry.scale == scale) return entry.shape;
    }
    // The mesh is never changed once a collider holds it. The thread keeps it alive only while it builds, so that
    // the entry still goes with the mesh: a future of std::async would hold it for as long as the entry lasts.
    std::promise<std::shared_ptr<btCollisionShape>> promise;
    Made& entry = made.emplace_back(Made{mesh, scale, promise.get_future().share()});
    std::thread([mesh = std::move(mesh), scale, promise = std::move(promise)]() mutable {
        try {
            std::shared_ptr<btCollisionShape> shape = std::make_shared<MeshShape>(*mesh, scale);
            mesh.reset();  // Before the shape is seen to be ready.
            promise.set_value(std::move(shape));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }).detach();
    return entry.shape;
}

bool HasTriangles(const Collider& collider) {
    const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
    return meshCollider && meshCollider->mesh && meshCollider->mesh->indices.size() >= 3;
}

std::shared_ptr<btCollisionShape> MakeShape(const Volume& volume, const Collider& collider) {
    switch (volume.kind) {
        case Volume::Kind::Box:
            return std::make_shared<btBoxShape>(ToBullet(volume.extents));
        case Volume::Kind::Capsule:
            if (volume.extents.y == 0) return std::make_shared<btSphereShape>(volume.radius);
            return std::make_shared<btCapsuleShape>(volume.radius, 2 * volume.extents.y);
        case Volume::Kind::Plane:
            return std::make_shared<btStaticPlaneShape>(ToBullet(kUp), 0.f);
        case Volume::Kind::Mesh:
            break;
    }
    if (!HasTriangles(collider)) return std::make_shared<btCompoundShape>(false);
    return SharedMeshShape(static_cast<const MeshCollider&>(collider).mesh, volume.extents).get();
}

bool Near(const Pose& a, const Pose& b) {
    constexpr float kMetres = 2e-3f;
    constexpr float kRotationCosine = 0.99999f;
    return Distance(a.position, b.position) < kMetres && std::abs(glm::dot(a.rotation, b.rotation)) > kRotationCosine;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& source) : collider(source), world(PhysicsWorld::Shared()), id(world->NextId()) {
    world->AddPending(*this);
    if (HasTriangles(collider)) {
        const Volume start = collider.WorldVolume();
        SharedMeshShape(static_cast<const MeshCollider&>(collider).mesh, start.extents);
    }
}

ColliderProxy::~ColliderProxy() {
    world->RemovePending(*this);
    Detach();
}

void ColliderProxy::NoteMoved() { world->AddPending(*this); }

void ColliderProxy::NoteChanged() {
    needsRebuild = true;
    world->AddPending(*this);
}

void ColliderProxy::ApplyChanges() {
    const Volume before = std::exchange(volume, collider.WorldVolume());
    // A collider that moves with its body, the usual case, is spared the search for another.
    const bool ridesWithBody = body && Near(poseInBody, PoseIn(*body));
    if (needsRebuild || !volume.HasShapeOf(before) || (!ridesWithBody && (body || FindBody()))) {
        Detach();
        Attach(FindBody());
    } else if (staticObject) {
        world->Bullet().MoveStatic(*staticObject, volume.pose);
        world->WakeBodiesIn(bounds);
    }
    bounds = volume.ComputeBounds();
    world->Grid().Place(*this);
}

void ColliderProxy::Attach(BodyProxy* newBody) {
    needsRebuild = false;
    isTrigger = collider.isTrigger;
    layer = collider.Owner().layer;
    body = newBody;
    if (body) {
        poseInBody = PoseIn(*body);
        body->AddCollider(*this);
    } else if (!isTrigger) {
        staticObject = std::make_unique<btCollisionObject>();
        staticObject->setCollisionShape(&Shape());
        staticObject->setWorldTransform(ToBullet(volume.pose));
        staticObject->setFriction(collider.friction);
        staticObject->setUserIndex(layer);
        staticObject->setUserPointer(this);
        world->Bullet().AddStatic(*staticObject);
    }
}

void ColliderProxy::Detach() {
    world->Grid().Remove(*this);
    if (body) std::exchange(body, nullptr)->RemoveCollider(*this);
    if (staticObject) {
        world->Bullet().RemoveStatic(*staticObject);
        world->WakeBodiesIn(bounds);
    }
    staticObject.reset();
    shape.reset();
}

BodyProxy* ColliderProxy::FindBody() const {
    Rigidbody* owner = collider.AttachedBody();
    return owner && volume.IsConvex() ? BodyProxy::Of(*owner) : nullptr;
}

Pose ColliderProxy::PoseIn(const BodyProxy& frame) const {
    const Pose origin = frame.Body().Owner().GetPose();
    const Quat undo = Inverse(origin.rotation);
    return {undo * (volume.pose.position - origin.position), undo * volume.pose.rotation};
}

btCollisionShape& ColliderProxy::Shape() {
    if (!shape) shape = MakeShape(volume, collider);
    return *shape;
}

std::optional<RaycastHit> ColliderProxy::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> hit;
    if (volume.kind == Volume::Kind::Box) {
        hit = RaycastBox(volume, ray, maxDistance);
    } else if (volume.kind == Volume::Kind::Plane) {
        hit = RaycastPlane(volume, ray, maxDistance);
    } else if (!Overlap(volume, Volume::Sphere(ray.origin, 0))) {
        // Bullet loses precision on a ray much longer than the target.
        const float length =
            std::min(maxDistance, Distance(ray.origin, bounds.Center()) + Length(bounds.Extents()) + 1);
        const btTransform from = ToBullet(Pose{ray.origin, {}}), to = ToBullet(Pose{ray.At(length), {}});
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionObject unusedObject;
        btCollisionWorld::rayTestSingle(from, to, &unusedObject, &Shape(), ToBullet(volume.pose), result);
        const float distance = result.m_closestHitFraction * length;
        if (result.hasHit()) hit = {nullptr, ray.At(distance), FromBullet(result.m_hitNormalWorld), distance};
    }
    if (hit) hit->collider = &collider;
    return hit;
}

std::optional<RaycastHit> ColliderProxy::SphereCast(const Ray& ray, float radius, float maxDistance) {
    if (Overlap(volume, Volume::Sphere(ray.origin, radius)))
        return RaycastHit{&collider, ray.origin, -ray.direction, 0};
    const btSphereShape sphere(radius);
    const btTransform from = ToBullet(Pose{ray.origin, {}}), to = ToBullet(Pose{ray.At(maxDistance), {}});
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject unusedObject;
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &unusedObject, &Shape(), ToBullet(volume.pose), result, 0);
    if (!result.hasHit()) return {};
    return RaycastHit{&collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                      result.m_closestHitFraction * maxDistance};
}

}  // namespace tarnhill
