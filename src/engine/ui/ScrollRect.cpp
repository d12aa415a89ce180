/*
 * Moves a content rectangle behind a view by changing its anchoredPosition. The drag and wheel
 * handlers move it at once; OnLateFrame then either measures the drag's speed or lets Coast carry
 * on with it, and reports a move by comparing with lastPosition. Clamping and the normalised
 * position both rest on Limits. The occlusion component works apart from this, on the screen
 * rectangles of the content's children.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/ElementTree.h"
#include "engine/ui/Layout.h"

namespace tarnhill {
namespace {

constexpr float kSpringSeconds = 0.1f;
constexpr float kRestingSpeed = 1;
constexpr float kOverdrag = 0.35f;  // The share of a drag beyond the end that the content follows.
constexpr float kVelocityResponse = 20;
constexpr float kUnitsPerNotch = 90;

}  // namespace

// Taking off the current offset makes the limits independent of where the content is now. For a
// view 100 high and content 300 high, with pivots and anchors centred, they are 50 - 150 = -100
// and -50 + 150 = 100.
Rect ScrollRect::Limits() const {
    const Rect own = content->LocalRect();
    const Rect view = ElementFrame::Of(Owner()).rect;
    const Vec2 origin = content->PivotWithin(view) - content->anchoredPosition;
    // Content smaller than the view rests where its pivot puts it.
    const Vec2 spare = glm::max(view.Size() - own.Size(), Vec2{0});
    // Spare room is added to the content's own box, so that both limits coincide. Content 60 high
    // with its pivot at the top, in a view 100 high, gets 40 below it and nothing above.
    const Vec2 low = own.min - spare * content->pivot;
    const Vec2 high = own.max + spare * (1.f - content->pivot);
    return {view.max - high - origin, view.min - low - origin};
}

Vec2 ScrollRect::ClampContentPosition(Vec2 position) const {
    if (!content) return position;
    const Rect limits = Limits();
    if (horizontal) position.x = Clamp(position.x, limits.min.x, limits.max.x);
    if (vertical) position.y = Clamp(position.y, limits.min.y, limits.max.y);
    return position;
}

Vec2 ScrollRect::NormalizedPosition() const {
    Vec2 position;
    if (!content) return position;
    const Rect limits = Limits();
    for (int axis : {0, 1}) {
        const float range = limits.Size()[axis];
        if (range > 0.01f) position[axis] = (limits.max[axis] - content->anchoredPosition[axis]) / range;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect limits = Limits();
    content->anchoredPosition += (limits.max - position * limits.Size() - content->anchoredPosition) * Axes();
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging = true;
    // Starts from the finger's place before this event, so that the movement that began the drag
    // counts too.
    dragOrigin = ElementFrame::Of(Owner()).ToLocal(event.position - event.delta);
    contentAtDrag = lastPosition = content->anchoredPosition;
    StopMovement();
    onBeginDrag.Raise();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging || !content) return;
    // Measured from the start of the drag instead of added up, so that the overdrag factor applies
    // only once. A finger 100 units past the end takes elastic content 35 past it.
    const Vec2 wanted = contentAtDrag + (ElementFrame::Of(Owner()).ToLocal(event.position) - dragOrigin) * Axes();
    const float give = movement == Movement::Unrestricted ? 1 : movement == Movement::Elastic ? kOverdrag : 0;
    content->anchoredPosition = Lerp(ClampContentPosition(wanted), wanted, give);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    if (std::exchange(dragging, false)) onEndDrag.Raise();
}

void ScrollRect::OnScroll(float notches) {
    if (!content) return;
    onBeginDrag.Raise();
    const Vec2 step = (vertical ? Vec2{0, -1} : Vec2{1, 0}) * notches * kUnitsPerNotch;
    content->anchoredPosition += step;
    if (movement != Movement::Unrestricted) content->anchoredPosition = ClampContentPosition(content->anchoredPosition);
    velocity = step;
    onEndDrag.Raise();
}

void ScrollRect::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollRect::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (!dragging) {
        Coast(seconds);
    } else if (inertia) {
        // Blends towards this frame's speed, by a third at 60 frames a second. A finger that rests
        // before it lets go thus brings the velocity down.
        velocity = Lerp(velocity, (content->anchoredPosition - lastPosition) / seconds, seconds * kVelocityResponse);
    }
    if (content->anchoredPosition == lastPosition) return;
    lastPosition = content->anchoredPosition;
    if (onValueChanged.HasSubscribers()) onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::Coast(float seconds) {
    Vec2& position = content->anchoredPosition;
    const Vec2 allowed = movement == Movement::Unrestricted ? position : ClampContentPosition(position);
    for (int axis : {0, 1}) {
        // Beyond the end, the spring takes over this axis and its velocity, while the other axis
        // can still coast.
        if (std::abs(allowed[axis] - position[axis]) > 0.1f) {
            position[axis] = SmoothDamp(position[axis], allowed[axis], velocity[axis], kSpringSeconds, seconds);
            continue;
        }
        velocity[axis] *= inertia ? std::pow(decelerationRate, seconds) : 0;
        if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
        position[axis] += velocity[axis] * seconds;
    }
    if (movement != Movement::Clamped) return;
    // Hitting an end on one axis stops both.
    const Vec2 unclamped = std::exchange(position, ClampContentPosition(position));
    if (unclamped != position) StopMovement();
}

void ScrollOcclusion::Init() {
    RectTransform& content = *Owner().Require<ScrollRect>().content;
    // Lays the children out while the group and the fitter still work, because their places are
    // frozen once those are off.
    ElementFrame::Of(content.Owner());
    if (auto* group = content.Sibling<LayoutGroup>()) group->SetEnabled(false);
    if (auto* fitter = content.Sibling<ContentSizeFitter>()) fitter->SetEnabled(false);
    items.clear();
    for (SceneObject* child : content.Owner().Children()) items.push_back(RectTransform::Of(*child));
}

void ScrollOcclusion::OnLateFrame() {
    if (items.empty()) return;
    const Rect view = ElementFrame::Of(Owner()).ScreenRect();
    for (RectTransform* item : items) {
        if (item) item->Owner().SetActive(item->ScreenRect().Overlaps(view));
    }
}

}  // namespace tarnhill
