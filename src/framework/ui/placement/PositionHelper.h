#pragma once

#include "engine/core/SceneObject.h"

namespace tarnhill {
class Camera;
class Renderer;
}  // namespace tarnhill

namespace tarnhill::Vantrel {

struct Plane {
    Vec3 normal;
    Vec3 point;
};

namespace PositionHelper {

inline constexpr Plane XzPlane{kUp, Vec3{0}};
inline constexpr Plane XyPlane{kForward, Vec3{0}};

/// Where the main camera's ray through a screen point meets the plane; the origin when it doesn't.
Vec3 GetPositionOnPlane(Vec2 screenPosition, const Plane& plane);
Vec3 GetPositionOnXzPlane(Vec2 screenPosition, float y = 0);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 eulerAngles);
/// Around the colliders of the object and its active descendants; empty when there are none.
Bounds GetBoundsFromColliders(const SceneObject& object);

}  // namespace PositionHelper

namespace InputHelper {

Vec3 GetMousePositionOnPlane(const Plane& plane);
Vec3 GetMousePositionOnXzPlane(float y = 0);

}  // namespace InputHelper

namespace RendererExtensions {

bool IsVisibleFrom(const Renderer& renderer, const Camera& camera);

}  // namespace RendererExtensions

}  // namespace tarnhill::Vantrel
