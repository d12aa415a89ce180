#pragma once

#include "engine/core/Component.h"
#include "engine/device/Screen.h"

namespace tarnhill {

class Camera;

/// The root of a tree of interface elements, which are drawn parent first and in child order. A canvas fills the
/// screen wherever it is in the hierarchy, also inside another canvas.
class Canvas : public Component {
public:
    /// The canvas is scaled so that an area of this size just fits; the screen's shape adds width or height.
    Vec2 referenceSize = Screen::kReferenceSize;
    /// Higher orders are drawn later and touched first. Among equals, the canvas enabled last is on top.
    int sortingOrder = 0;
    /// Stands in the world with its object's transform, `referenceSize` large, and takes no touches.
    bool worldSpace = false;
    /// Through which a world-space canvas is seen; the main camera when absent.
    Ref<Camera> worldCamera;

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    /// In canvas units.
    Vec2 Size() const;
    /// The enabled canvases, from back to front.
    static std::vector<Canvas*> Sorted();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades or switches off an element together with its descendants.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Clips the element's descendants, and touches on them, to its rectangle.
class Mask : public Component {};

}  // namespace tarnhill
