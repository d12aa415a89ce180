#pragma once

#include "content/theme/Theme.h"

namespace tarnhill {

/// What a portrait shows, in the frame of its stage. The camera looks from the -z side.
struct PortraitFraming {
    float height = 2;  ///< Metres that the picture is high, at the stage's origin.
    float centre = 1;  ///< The height that is in its middle.
    float pitch = 6;   ///< Degrees that the camera looks down.
};

/// A figure, facing the viewer when it is turned by `kFacingViewer`.
inline constexpr PortraitFraming kFigureFraming{2.3f, 0.88f, 7};
inline constexpr Vec3 kFacingViewer{0, 192, 0};

/// Adds an element of a fixed size that shows, live and on a transparent ground, whatever stands on the stage that
/// is returned. The scene supplies the lighting.
SceneObject& AddPortrait(SceneObject& parent, const Theme::Place& place, const PortraitFraming& framing);

/// A portrait of a slowly turning stand, which is returned. It scales a car placed on it to fit.
SceneObject& AddCarPortrait(SceneObject& parent, const Theme::Place& place);

/// Light from the viewer's side, for a scene that has only portraits.
void AddPortraitLighting(Scene& scene);

/// A low round plinth whose top is the stage's floor.
void AddPlinth(SceneObject& stage, float radius, Color rim);

}  // namespace tarnhill
