#pragma once

#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"

namespace tarnhill {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Whether a query also finds trigger volumes.
enum class Triggers { Ignore, Include };

/// Queries see every collider where its object is now, also one added or moved earlier in the same frame.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest hit. A collider that the ray starts inside isn't found.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kAllLayers,
                                  Triggers triggers = Triggers::Ignore);
/// Everything that a sphere touches on its way, nearest first; what it touches at the start has distance 0.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers = kAllLayers,
                                      Triggers triggers = Triggers::Ignore);
/// The boxes, spheres and capsules that reach into a box.
std::vector<Collider*> OverlapBox(const Pose& center, Vec3 size, LayerMask layers = kAllLayers,
                                  Triggers triggers = Triggers::Ignore);

/// Whether two layers meet, in contacts, in triggers and under wheels. At launch all do. A body is on the layer of
/// its first solid collider.
void SetLayersMeet(int layerA, int layerB, bool meet);
bool LayersMeet(int layerA, int layerB);

// The frame loop's calls.

/// Before a frame's first `OnPhysicsStep`: puts the bodies' objects back on their true poses.
void RestorePoses();
/// After the `OnPhysicsStep` hooks: runs the wheels, moves the bodies, and reports triggers and contacts.
void Step();
/// Before `OnFrame`: gives the bodies' objects their drawn poses.
void InterpolatePoses(float blend);

}  // namespace Physics
}  // namespace tarnhill
