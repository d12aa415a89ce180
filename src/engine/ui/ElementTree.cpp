/*
 * Works out on demand where interface elements are and how they look. VisitElements() walks down
 * from a canvas and ElementFrame::Of() climbs to the nearest one, but both go through StepDown(),
 * which fits an element before measuring it and then arranges its children. Asking for a frame can
 * therefore also write to the layout, and a parent must be done before its children. Tint, clip
 * and touch blocking are gathered only on the walk down.
 */
#include "engine/ui/ElementTree.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace tarnhill {
namespace {

template <class T>
T* GetEnabled(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->Enabled() ? component : nullptr;
}

Rect Centered(Vec2 size) { return {size * -0.5f, size * 0.5f}; }

// The origin is mid-screen: at scale 2, a 2000 by 1000 screen spans -500 to 500 by -250 to 250.
ElementFrame ScreenFrame(float scale) {
    return {Centered(Screen::Size() / scale), Compose(Vec3{Screen::Size() * 0.5f, 0}, {}, {scale, scale, 1})};
}

void FitToContent(const SceneObject& element, const Rect& parent);

/// Twice, because a child's fitted height may depend on the width that the group gives it.
void ArrangeChildren(const SceneObject& element, const LayoutGroup& group, Vec2 size) {
    group.Arrange(size);
    bool anyFitted = false;
    for (const SceneObject* child : element.Children()) {
        if (!child->ActiveSelf() || !GetEnabled<ContentSizeFitter>(*child)) continue;
        FitToContent(*child, Centered(size));
        anyFitted = true;
    }
    if (anyFitted) group.Arrange(size);
}

// Does nothing without an enabled fitter and a RectTransform. ArrangeChildren() calls back here,
// so nested fitted groups settle from the inside out.
void FitToContent(const SceneObject& element, const Rect& parent) {
    const auto* fitter = GetEnabled<ContentSizeFitter>(element);
    auto* rect = fitter ? element.Get<RectTransform>() : nullptr;
    if (!rect) return;
    Vec2 size = rect->SizeWithin(parent);
    if (const auto* group = GetEnabled<LayoutGroup>(element)) {
        ArrangeChildren(element, *group, size);
        size = group->PreferredSize(size);
    } else if (const auto* text = element.Get<Text>()) {
        // A horizontally fitted text is measured on an endless line; otherwise it is measured at
        // its present width.
        size = text->PreferredSize(fitter->horizontal ? kInfinity : size.x);
    }
    if (fitter->horizontal) rect->sizeDelta.x = size.x;
    if (fitter->vertical) rect->sizeDelta.y = size.y;
}

ElementFrame CanvasFrame(const Canvas& canvas) {
    const SceneObject& root = canvas.Owner();
    ElementFrame frame = canvas.worldSpace ? ElementFrame{Centered(canvas.Size()), root.LocalToWorld()}
                                           : ScreenFrame(canvas.ScaleFactor());
    if (const auto* group = GetEnabled<LayoutGroup>(root)) ArrangeChildren(root, *group, frame.rect.Size());
    return frame;
}

/// Sets the element's rectangle, and gives the step from its space to its parent's.
Mat4 StepDown(const SceneObject& element, const Rect& parent, Rect& own) {
    // Must come before the size is read, as it may change sizeDelta.
    FitToContent(element, parent);
    Vec2 pivot = parent.Center();
    own = Centered(parent.Size());
    if (const auto* rect = element.Get<RectTransform>()) {
        const Vec2 size = rect->SizeWithin(parent);
        pivot = rect->PivotWithin(parent);
        // Local space has its origin at the pivot: 200 by 100 with pivot (0, 1) spans x 0 to 200
        // and y -100 to 0.
        own = {-rect->pivot * size, (1.f - rect->pivot) * size};
    }
    if (const auto* group = GetEnabled<LayoutGroup>(element)) ArrangeChildren(element, *group, own.Size());
    const Vec3 scale = element.LocalScale();
    return Compose({pivot + Vec2(element.LocalPosition()), 0}, element.LocalRotation(), {scale.x, scale.y, 1});
}

void ApplyControlLook(const Selectable& control, VisibleElement& element) {
    if (!control.interactable) element.tint = element.tint * control.disabledTint;
    const float pressed = control.PressAmount();
    if (pressed <= 0) return;
    const float scale = Lerp(1, control.pressedScale, pressed);
    element.tint = element.tint * Lerp(kWhite, control.pressedTint, pressed);
    // Scales about the centre: at 0.9, a centre at 100 maps to 10 + 90 and so stays put.
    element.drawnToScreen *= Compose({element.frame.rect.Center() * (1 - scale), 0}, {}, {scale, scale, 1});
}

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// Takes its element by value, so what is changed here reaches the descendants but not the
// siblings.
void VisitFrom(VisibleElement element, const std::function<void(const VisibleElement&)>& visit) {
    const SceneObject& object = *element.object;
    if (const auto* group = GetEnabled<CanvasGroup>(object)) {
        element.tint.a *= Clamp01(group->alpha);
        // Once an ancestor has cleared it, no group below can set it again.
        element.blocksRaycasts &= group->blocksRaycasts;
    }
    if (const auto* control = GetEnabled<Selectable>(object)) ApplyControlLook(*control, element);
    visit(element);

    if (GetEnabled<Mask>(object)) {
        const Rect area = element.frame.ScreenRect();
        // Set after the visit, so a mask doesn't clip itself; nested masks narrow the area
        // further.
        element.clip = Intersection(element.clip.value_or(area), area);
    }
    for (SceneObject* child : object.Children()) {
        // A nested canvas is left out because it is a root of its own.
        if (!child->ActiveSelf() || child->IsBeingDestroyed() || child->Get<Canvas>()) continue;
        VisibleElement next = element;
        const Mat4 step = StepDown(*child, element.frame.rect, next.frame.rect);
        next.object = child;
        next.frame.toScreen *= step;
        next.drawnToScreen *= step;
        VisitFrom(next, visit);
    }
}

}  // namespace

ElementFrame ElementFrame::Of(const SceneObject& element) {
    if (const auto* canvas = element.Get<Canvas>()) return CanvasFrame(*canvas);
    const ElementFrame parent = element.Parent() ? Of(*element.Parent()) : ScreenFrame(1);
    ElementFrame frame;
    frame.toScreen = parent.toScreen * StepDown(element, parent.rect, frame.rect);
    return frame;
}

Rect ElementFrame::ScreenRect() const {
    Bounds box;
    // All four corners count, because under rotation any of them can be the outermost.
    for (Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        box.Include(TransformPoint(toScreen, {corner, 0}));
    }
    return {Vec2(box.min), Vec2(box.max)};
}

Vec2 ElementFrame::ToLocal(Vec2 screenPoint) const {
    const Vec2 right = toScreen[0], up = toScreen[1];
    const Vec2 offset = screenPoint - Vec2(toScreen[3]);
    const float determinant = right.x * up.y - right.y * up.x;
    // An element scaled to nothing has no inverse; the infinite point lies outside any finite
    // rectangle.
    if (determinant == 0) return Vec2{kInfinity};
    // Inverts the 2 by 2 part: at scale 2, an offset of (10, 6) gives (20, 12) / 4 = (5, 3).
    return Vec2{offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x} / determinant;
}

bool ElementFrame::Contains(Vec2 screenPoint) const { return rect.Contains(ToLocal(screenPoint)); }

void VisitElements(const Canvas& canvas, const std::function<void(const VisibleElement&)>& visit) {
    VisibleElement root;
    root.object = &canvas.Owner();
    root.frame = CanvasFrame(canvas);
    root.drawnToScreen = root.frame.toScreen;
    VisitFrom(root, visit);
}

}  // namespace tarnhill
