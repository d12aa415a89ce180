#include "framework/ui/placement/PositionHelper.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace tarnhill::Vantrel {

Vec3 PositionHelper::GetPositionOnPlane(Vec2 screenPosition, const Plane& plane) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    const float approach = Dot(ray.direction, plane.normal);
    if (std::abs(approach) < 1e-6f) return {};
    const float distance = Dot(plane.point - ray.origin, plane.normal) / approach;
    return distance > 0 ? ray.At(distance) : Vec3{};
}

Vec3 PositionHelper::GetPositionOnXzPlane(Vec2 screenPosition, float y) {
    return GetPositionOnPlane(screenPosition, {kUp, kUp * y});
}

Vec3 PositionHelper::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    return rotation * (point - pivot) + pivot;
}

Vec3 PositionHelper::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 eulerAngles) {
    return RotatePointAroundPivot(point, pivot, Euler(eulerAngles));
}

Bounds PositionHelper::GetBoundsFromColliders(const SceneObject& object) {
    Bounds bounds;
    for (const Collider* collider : object.GetAllInChildren<Collider>()) bounds.Include(collider->WorldBounds());
    return bounds;
}

Vec3 InputHelper::GetMousePositionOnPlane(const Plane& plane) {
    return PositionHelper::GetPositionOnPlane(Input::PointerPosition(), plane);
}

Vec3 InputHelper::GetMousePositionOnXzPlane(float y) {
    return PositionHelper::GetPositionOnXzPlane(Input::PointerPosition(), y);
}

bool RendererExtensions::IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    return camera.GetFrustum().Intersects(renderer.WorldBounds());
}

}  // namespace tarnhill::Vantrel
