/*
 * Keeps the enabled cameras in a list and converts points between world, viewport and screen.
 * `HalfView` gives the extent of the view at a distance, and both directions of the conversion use
 * it, so one undoes the other. The screen conversions only add the viewport's place within the
 * target, and the frustum is taken from the product of the two matrices.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/PerLaunch.h"
#include "engine/device/Screen.h"

namespace tarnhill {
namespace {

PerLaunch<std::vector<Camera*>> cameras;

/// Half the width and height of what `camera` sees at a distance.
Vec2 HalfView(const Camera& camera, float distance) {
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView * kDegToRad / 2);
    return {halfHeight * camera.Aspect(), halfHeight};
}

}  // namespace

// A point is in view when its clip x, y and z lie between -w and w, so each plane is the last row
// plus or minus another: i = 0 gives w + x >= 0, i = 1 gives w - x >= 0. The near plane relies on
// the -1 to 1 depth range of `ProjectionMatrix`.
Frustum Frustum::FromMatrix(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        frustum.planes[i] = plane / Length(Vec3(plane));
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
    return !box.IsEmpty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
        // The corner furthest along the plane's normal: if even this one is behind the plane, the
        // whole box is.
        const Vec3 innermost{plane.x > 0 ? box.max.x : box.min.x, plane.y > 0 ? box.max.y : box.min.y,
                             plane.z > 0 ? box.max.z : box.min.z};
        return Dot(Vec3(plane), innermost) + plane.w >= 0;
    });
}

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(*cameras, [](Camera* camera) { return camera->Owner().tag == kMainTag; });
    return found == cameras->end() ? nullptr : *found;
}

std::vector<Camera*> Camera::All() {
    // Sorts a copy, because `Main` goes by the order of enabling; cameras of equal depth keep that
    // order.
    std::vector<Camera*> ordered = *cameras;
    std::ranges::stable_sort(ordered, {}, &Camera::depth);
    return ordered;
}

void Camera::OnEnable() { cameras->push_back(this); }
void Camera::OnDisable() { std::erase(*cameras, this); }

Vec2 Camera::TargetSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Vec2(Screen::Size());
}

Vec2 Camera::PixelSize() const { return TargetSize() * viewport.Size(); }

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

Mat4 Camera::ViewMatrix() const {
    const Quat back = Inverse(Owner().Rotation());
    return Compose(back * -Owner().Position(), back);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

Frustum Camera::GetFrustum() const { return Frustum::FromMatrix(ProjectionMatrix() * ViewMatrix()); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = TransformPoint(ViewMatrix(), world);
    const Vec2 half = HalfView(*this, local.z);
    // At distance 0 a perspective view has no extent to divide by, so the centre stands in. Behind
    // the camera the extent is negative and mirrors the point, so callers must look at z.
    return {half.y == 0 ? Vec2{0.5f} : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 local{(Vec2(point) * 2.f - 1.f) * HalfView(*this, point.z), point.z};
    return Owner().Position() + Owner().Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    // With a target 1280 wide and a viewport of width 0.5 starting at 0.5, viewport x 0.5 gives
    // (0.5 + 0.25) * 1280 = 960.
    return {(viewport.min + Vec2(point) * viewport.Size()) * TargetSize(), point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint({(Vec2(point) / TargetSize() - viewport.min) / viewport.Size(), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 start = ScreenToWorldPoint({point, nearClip});
    return {start, Normalized(ScreenToWorldPoint({point, farClip}) - start)};
}

}  // namespace tarnhill
