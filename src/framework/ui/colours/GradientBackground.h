#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace tarnhill::Vantrel {

/// Puts a vertical gradient behind what the camera on its object sees, drawn by a second camera on a layer of its own.
class GradientCamera : public Component {
public:
    Color TopColor{0, 0, 1};
    MaterialPtr Shader;  ///< Must show vertex colours. Unlit by default.
    int GradientLayer = 7;
    /// Shares of the view's height, from its bottom.
    float NormalisedTop = 1;
    float NormalisedBottom = 0;

protected:
    /// False when the object has no camera.
    bool SetUpCameras();
    SceneObject& CreatePlane(float top, float bottom, Color topColor, Color bottomColor) const;
};

class GradientBackground : public GradientCamera {
public:
    Color BottomColor = kWhite;

    /// Shows the fields' present values.
    void DisplayGradient();

private:
    void OnCreate() override;

    Ref<SceneObject> plane;
};

class GradientBackgroundSplitMiddle : public GradientCamera {
public:
    Color MiddleColor = kWhite;
    Color BottomColor{0, 0, 1};
    float NormalisedMiddle = 0.5f;

private:
    void OnCreate() override;
};

}  // namespace tarnhill::Vantrel
