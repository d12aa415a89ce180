/*
 * Makes objects in the camera's line of sight see-through while a level is running. `ClearSight`
 * sweeps a sphere forward from its object and puts an `AutoTransparent` on each hit that has a
 * renderer. It must renew its request on every frame, since `AutoTransparent` drops the request at
 * the end of its own update and otherwise fades back in.
 */
#include "game/vehicle/camera/ClearSight.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/DrivingLevel.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {
namespace {

void SetOcclusionCulling(bool on) {
    if (CarCameras::instance && CarCameras::instance->cam()) CarCameras::instance->cam()->occlusionCulling = on;
}

}  // namespace

void ClearSight::OnFrame() {
    if (!DrivingLevel::current) return;
    FollowView();
    if (!isXRayOn) return;
    const Ray sight{Owner().Position(), Owner().Forward()};
    for (const RaycastHit& hit : Physics::SphereCastAll(sight, sightArea, DistanceToPlayer, _layermask)) {
        if (hit.collider->Sibling<Renderer>()) Fade(hit.collider->Owner());
    }
}

void ClearSight::FollowView() {
    const Cars* car = CarCameras::instance ? CarCameras::instance->car() : nullptr;
    if (!car) return;
    if (!car->isClearSightRequired) SetEnabled(false);
    if (car->currentCamPos == Cars::allCamPos::interior || car->currentCamPos == Cars::allCamPos::bonet) {
        // Clearing both flags makes the next outside view wait `XrayActivateDelay` again.
        isXRayOn = isNormalCamMode = false;
    } else if (!std::exchange(isNormalCamMode, true)) {
        After(XrayActivateDelay, [this] { XrayOn(); });
    }
}

void ClearSight::Fade(SceneObject& object) const {
    auto* fader = object.Get<AutoTransparent>();
    if (!fader) {
        fader = &object.Add<AutoTransparent>();
        fader->TransparentMaterial = TransparentMaterial;
        fader->FadeInTimeout = FadeInTimeout;
        fader->FadeOutTimeout = FadeOutTimeout;
        fader->TargetTransparency = TargetTransparency;
    }
    fader->BeTransparent();
}

void AutoTransparent::BeTransparent() {
    shouldBeTransparent = true;
    // Repeated on each call, because another fader that ends switches culling back on.
    SetOcclusionCulling(false);
}

void AutoTransparent::OnStart() {
    faded = Owner().Require<Renderer>();
    oldMaterials = faded->materials;
    // Each slot gets its own clone, so changing its alpha leaves the shared `TransparentMaterial`
    // alone. The originals are copied first for `OnDestroy` to put back.
    for (MaterialPtr& material : faded->materials) material = TransparentMaterial->Clone();
}

void AutoTransparent::OnFrame() {
    // The timeouts cover the whole way between 1 and the target: with the defaults, the opacity
    // falls by 0.7 in 0.2 seconds and takes 0.6 seconds to return.
    const float change = (1 - TargetTransparency) * Time::Delta();
    if (shouldBeTransparent) {
        if (m_Transparency > TargetTransparency) m_Transparency -= change / FadeOutTimeout;
    } else {
        if (m_Transparency >= 1) Destroy();
        m_Transparency += change / FadeInTimeout;
    }
    for (const MaterialPtr& material : faded->materials) {
        material->color = TransparentMaterial->color.WithAlpha(m_Transparency);
    }
    shouldBeTransparent = false;
}

void AutoTransparent::OnDestroy() {
    if (faded) faded->materials = oldMaterials;
    SetOcclusionCulling(true);
}

}  // namespace tarnhill
