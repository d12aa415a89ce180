#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace tarnhill {

/// A view onto larger content, which is moved by dragging or the mouse wheel and then coasts. Its whole rectangle
/// takes touches. Give its object a `Mask` to clip the content.
class ScrollRect : public Component, public DragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// A child of this element; the view moves its `anchoredPosition`.
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// The share of the speed that is left after one second of coasting.
    float decelerationRate = 0.135f;
    Vec2 velocity;  ///< Canvas units a second.
    /// Raised with the normalised position when the content has moved.
    Event<Vec2> onValueChanged;
    /// The player took hold of the content or turned the wheel, and let go.
    Event<> onBeginDrag, onEndDrag;

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// The nearest content position to `position` that leaves no gap in the view.
    Vec2 ClampContentPosition(Vec2 position) const;
    bool IsDragging() const { return dragging; }
    void StopMovement() { velocity = {}; }

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(float notches) override;

    /// The content positions at which the normalised position is 1 (`min`) and 0 (`max`).
    Rect Limits() const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    void Coast(float seconds);

    bool dragging = false;
    Vec2 dragOrigin;  ///< The finger when the drag began, in this element's space.
    Vec2 contentAtDrag;
    Vec2 lastPosition;
};

/// On a scroll view's object: deactivates the content's children while they are out of view. They keep their places,
/// so the content's layout group and size fitter are switched off.
class ScrollOcclusion : public Component {
public:
    /// Takes the content's children as they are now. Nothing is hidden before this has been called.
    void Init();

private:
    void OnLateFrame() override;

    std::vector<Ref<RectTransform>> items;
};

}  // namespace tarnhill
