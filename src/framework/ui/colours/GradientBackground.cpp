/*
 * Draws coloured quads through a second camera that renders before the one on this object.
 * `SetUpCameras` divides the layers between the two and has to succeed first, as the planes are
 * meant for the camera it adds. `CreatePlane` then builds one quad for each pair of colours.
 */
#include "framework/ui/colours/GradientBackground.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace tarnhill::Vantrel {

namespace {

/// Of a 60 degree view, one metre ahead.
constexpr float kHalfViewHeight = 0.577f;
// Enough for a view up to about 173 times as wide as it is high (100 / 0.577), so the aspect ratio
// needn't be known.
constexpr float kHalfWidth = 100;

}  // namespace

bool GradientCamera::SetUpCameras() {
    GradientLayer = Clamp(GradientLayer, 0, 31);
    Camera* own = Sibling<Camera>();
    if (!own) {
        Log::Error("The gradient on {} must be on the same object as a camera", Owner().Path());
        return false;
    }
    // Keeps the colours already on the screen; clearing them would wipe out the gradient drawn
    // just before.
    own->clear = Camera::Clear::DepthOnly;
    own->cullingMask &= ~MaskOf(GradientLayer);

    auto& behind = Owner().GetScene().Add("Gradient Cam").Add<Camera>();
    behind.depth = own->depth - 1;
    behind.cullingMask = MaskOf(GradientLayer);
    behind.clear = Camera::Clear::Color;
    behind.shadows = false;
    return true;
}

SceneObject& GradientCamera::CreatePlane(float top, float bottom, Color topColor, Color bottomColor) const {
    const auto corner = [](float x, float height, Color color) {
        // Maps a share of the view's height to a position around its middle: 0 gives -0.577, 0.5
        // gives 0 and 1 gives 0.577.
        return Vertex{.position = {x, (2 * height - 1) * kHalfViewHeight, 1}, .color = color};
    };
    MeshData quad{{corner(-kHalfWidth, top, topColor), corner(kHalfWidth, top, topColor),
                   corner(-kHalfWidth, bottom, bottomColor), corner(kHalfWidth, bottom, bottomColor)},
                  {{0, 1, 2, 1, 3, 2}}};
    // Cloned because fog is switched off next, which must not change the material held in
    // `Shader`.
    const MaterialPtr material = Shader ? Shader->Clone() : Material::Unlit();
    material->fog = false;

    SceneObject& plane = Owner().GetScene().Add("Gradient Plane");
    plane.layer = GradientLayer;
    plane.Add<MeshRenderer>(Mesh::Create(std::move(quad)), material).castShadows = false;
    return plane;
}

void GradientBackground::OnCreate() {
    if (SetUpCameras()) DisplayGradient();
}

void GradientBackground::DisplayGradient() {
    // Heights and colours are fixed in the mesh, so a change needs a new plane, and the old one
    // would overlap it.
    if (plane) plane->Destroy();
    plane = CreatePlane(NormalisedTop, NormalisedBottom, TopColor, BottomColor);
}

void GradientBackgroundSplitMiddle::OnCreate() {
    if (!SetUpCameras()) return;
    CreatePlane(NormalisedTop, NormalisedMiddle, TopColor, MiddleColor);
    CreatePlane(NormalisedMiddle, NormalisedBottom, MiddleColor, BottomColor);
}

}  // namespace tarnhill::Vantrel
