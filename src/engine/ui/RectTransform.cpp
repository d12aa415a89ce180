/*
 * Place and Stretch only write the layout fields, while the queries ask ElementFrame::Of for the
 * owner's frame and so see the finished layout. SetScreenPosition works backwards from such a
 * frame to a new anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ElementTree.h"

namespace tarnhill {

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* existing = object.Get<RectTransform>();
    return existing ? *existing : object.Add<RectTransform>();
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

// The offset depends on the current pivot, so set that first. With margins 10 and 30 in a parent
// 100 wide and a centred pivot, the width delta is -40 and the offset 10 - 20 = -10, which leaves
// 60 units starting at 10.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = -Vec2{left + right, bottom + top};
    anchoredPosition = Vec2{left, bottom} + pivot * sizeDelta;
}

Vec2 RectTransform::PivotWithin(const Rect& parent) const {
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

Vec2 RectTransform::LaidOutPosition() const {
    // Called only for its effect: a layout group may rewrite anchoredPosition here.
    ElementFrame::Of(Owner());
    return anchoredPosition;
}

Vec2 RectTransform::Size() const { return LocalRect().Size(); }
Rect RectTransform::LocalRect() const { return ElementFrame::Of(Owner()).rect; }
Mat4 RectTransform::LocalToScreen() const { return ElementFrame::Of(Owner()).toScreen; }
Rect RectTransform::ScreenRect() const { return ElementFrame::Of(Owner()).ScreenRect(); }
Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const { return ElementFrame::Of(Owner()).ToLocal(screenPoint); }
Canvas* RectTransform::GetCanvas() const { return Owner().GetInParent<Canvas>(); }

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    return ElementFrame::Of(Owner()).Contains(screenPoint);
}

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
    if (!Owner().Parent()) return;
    const ElementFrame parent = ElementFrame::Of(*Owner().Parent());
    const Vec2 shift = parent.ToLocal(screenPoint) - PivotWithin(parent.rect) - Vec2(Owner().LocalPosition());
    // Infinity or NaN on either axis makes the sum non-finite, and the element then stays where it
    // is.
    if (std::isfinite(shift.x + shift.y)) anchoredPosition += shift;
}

}  // namespace tarnhill
