#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class Canvas;

/// The rectangle of an interface element, placed relative to its parent's. Lengths are canvas units; y is up.
/// A new one fills its parent, and so does an object that has none.
///
/// The object's local scale and its rotation about z apply about the pivot, and its local position is an extra
/// offset on top of the layout. The object's world position says nothing about where it is on the screen.
class RectTransform : public Component {
public:
    /// Corners of the anchor box, as shares of the parent's rectangle. Equal anchors give a fixed size.
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    /// From the anchor box's own pivot point to this rectangle's pivot.
    Vec2 anchoredPosition;
    /// The size beyond that of the anchor box.
    Vec2 sizeDelta;

    /// The object's rectangle, which is added when it has none.
    static RectTransform& Of(SceneObject& object);

    /// A fixed size, with anchor and pivot both at `anchor`.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent, less these margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    /// These bring the layout up to date first.
    Vec2 Size() const;
    /// With the pivot at the origin.
    Rect LocalRect() const;
    /// `anchoredPosition` once a parent's layout group has had its say.
    Vec2 LaidOutPosition() const;
    /// From the local space to the canvas's target: screen pixels, or the world for a world-space canvas.
    Mat4 LocalToScreen() const;
    /// The box around the element, in screen pixels.
    Rect ScreenRect() const;
    Vec2 ScreenCenter() const { return ScreenRect().Center(); }
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// Moves the pivot to a point of the screen.
    void SetScreenPosition(Vec2 screenPoint);
    /// Null for an element that is on none.
    Canvas* GetCanvas() const;

    /// The size, and the step from the parent's space, given the parent's rectangle.
    Vec2 SizeWithin(const Rect& parent) const { return parent.Size() * (anchorMax - anchorMin) + sizeDelta; }
    Vec2 PivotWithin(const Rect& parent) const;
};

}  // namespace tarnhill
