#pragma once

#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"

namespace tarnhill {

class Canvas;

/// Where an element is. Nothing is laid out ahead of time: each element is brought up to date on the way down to
/// it, so an interface that is neither drawn nor touched costs nothing.
struct ElementFrame {
    Rect rect;      ///< In the element's own space.
    Mat4 toScreen;  ///< To the world on a world-space canvas.

    static ElementFrame Of(const SceneObject& element);

    Rect ScreenRect() const;
    Vec2 ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const;
};

/// An element as it appears, with all that its ancestors do to it.
struct VisibleElement {
    SceneObject* object = nullptr;
    ElementFrame frame;
    Color tint = kWhite;
    std::optional<Rect> clip;  ///< Screen pixels.
    bool blocksRaycasts = true;
    /// The control's pressed look shrinks what is drawn, never what is touched.
    Mat4 drawnToScreen{1};
};

/// Visits the canvas's active elements in drawing order. `visit` must leave the tree as it is.
void VisitElements(const Canvas& canvas, const std::function<void(const VisibleElement&)>& visit);

}  // namespace tarnhill
