/*
 * Turns touches and mouse movement into calls on the handlers of interface objects. Each Update()
 * follows the touches through Press(), Move() and Lift(), then the mouse. A press looks up its
 * listeners once and the finger holds on to them, so later events go to the same objects wherever
 * the finger moves. The hovered and selected objects are shared by all fingers. Lookups go through
 * Raycast(), which takes the frontmost element that accepts touches.
 */
#include "engine/ui/EventSystem.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyFingers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace tarnhill {
namespace {

/// The handlers of one kind on one object, as they were when it was found.
template <class Handler>
struct Listeners {
    Ref<SceneObject> object;
    std::vector<Ref<Component>> components;

    /// Of `start` or its nearest ancestor on the same canvas that has any.
    static Listeners Find(SceneObject* start) {
        // An object without handlers passes the event up: a press on a label reaches the button
        // around it.
        for (SceneObject* candidate = start; candidate; candidate = candidate->Parent()) {
            Listeners found{candidate, {}};
            for (Component* component : candidate->Components()) {
                auto* handler = dynamic_cast<Handler*>(component);
                if (!handler || !component->IsActiveAndEnabled()) continue;
                if constexpr (std::is_same_v<Handler, DragHandler>) {
                    // A handler that declines can leave the drag to an ancestor.
                    if (!handler->WantsDrag()) continue;
                }
                found.components.push_back(component);
            }
            if (!found.components.empty()) return found;
            // Checked last, so the canvas's own object can still have handlers.
            if (candidate->Get<Canvas>()) break;
        }
        return {};
    }

    /// For events that end something, which must arrive even if the element has been hidden meanwhile.
    template <class... Parameters, class... Args>
    void SendAlways(void (Handler::*method)(Parameters...), const Args&... args) const {
        for (const Ref<Component>& component : components) Deliver(component, method, args...);
    }
    template <class... Parameters, class... Args>
    void Send(void (Handler::*method)(Parameters...), const Args&... args) const {
        for (const Ref<Component>& component : components) {
            // Checked for each component in turn, as an earlier handler may have switched off or
            // destroyed a later one.
            if (component && component->IsActiveAndEnabled()) Deliver(component, method, args...);
        }
    }

private:
    template <class Method, class... Args>
    static void Deliver(Component* component, Method method, const Args&... args) {
        if (!component || !component->IsCreated()) return;
        Log::Guarded("a pointer event", [&] { (dynamic_cast<Handler*>(component)->*method)(args...); });
    }
};

using PressListeners = Listeners<PointerHandler>;
using DragListeners = Listeners<DragHandler>;

// The two targets can differ: a finger may press a button and drag the scroll view around it.
struct Finger {
    PointerEvent event;
    PressListeners pressed;
    DragListeners dragged;
    bool dragging = false;
};

struct State {
    std::map<int, Finger> fingers;
    PressListeners selected;
    PressListeners hovered;
    Vec2 hoverPosition;
    int dragThreshold = 10;
    KeyFingers keyFingers;
};

PerLaunch<State> state;

bool TakesTouches(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](Component* component) {
        if (!component->Enabled()) return false;
        // A graphic that isn't a target doesn't rule out the object; a Selectable beside it still
        // counts.
        if (auto* graphic = dynamic_cast<Graphic*>(component)) return graphic->raycastTarget;
        return dynamic_cast<Selectable*>(component) || dynamic_cast<ScrollRect*>(component) ||
               dynamic_cast<EventTrigger*>(component);
    });
}

void Hover(const PressListeners& target, const PointerEvent& event) {
    if (target.object == state->hovered.object) return;
    std::exchange(state->hovered, target).SendAlways(&PointerHandler::OnPointerExit, event);
    target.Send(&PointerHandler::OnPointerEnter, event);
}

void Select(const PressListeners& target) {
    // Pressing where nothing listens passes an empty target and so clears the selection.
    if (target.object == state->selected.object) return;
    // The new selection is stored first, so Selected() already returns it while OnDeselect runs.
    std::exchange(state->selected, target).SendAlways(&PointerHandler::OnDeselect);
    target.Send(&PointerHandler::OnSelect);
}

void Press(const Touch& touch) {
    SceneObject* hit = EventSystem::Raycast(touch.position);
    Finger& finger = state->fingers[touch.fingerId];
    finger = {
        {touch.fingerId, touch.position, {}, touch.position}, PressListeners::Find(hit), DragListeners::Find(hit)};
    Hover(finger.pressed, finger.event);
    Select(finger.pressed);
    finger.pressed.Send(&PointerHandler::OnPointerDown, finger.event);
}

void Move(Finger& finger, Vec2 position) {
    PointerEvent& event = finger.event;
    if (position == event.position) return;
    event.delta = position - event.position;
    event.position = position;
    if (!finger.dragged.object) return;
    if (!finger.dragging) {
        // The threshold tells a tap from a drag of something else; an element that is pressed and dragged needs none.
        const bool isPressedOne = finger.dragged.object == finger.pressed.object;
        // At the default 10, a finger on a button in a list may slip 6 pixels and still tap; at 12
        // the list takes over.
        if (!isPressedOne && Distance(position, event.pressPosition) < static_cast<float>(state->dragThreshold)) return;
        finger.dragging = true;
        // The press ends here, and with `pressed` emptied Lift() can no longer make a click of it.
        if (!isPressedOne) std::exchange(finger.pressed, {}).SendAlways(&PointerHandler::OnPointerUp, event);
        finger.dragged.Send(&DragHandler::OnBeginDrag, event);
    }
    finger.dragged.Send(&DragHandler::OnDrag, event);
}

void Lift(const Finger& finger, bool mayClick) {
    // Decided before OnPointerUp, whose handlers may hide or move the element. The finger must
    // still be over the object it pressed.
    const bool clicks =
        mayClick && finger.pressed.object && EventSystem::PressTarget(finger.event.position) == finger.pressed.object;
    finger.pressed.SendAlways(&PointerHandler::OnPointerUp, finger.event);
    if (clicks) finger.pressed.Send(&PointerHandler::OnPointerClick, finger.event);
    if (finger.dragging) finger.dragged.SendAlways(&DragHandler::OnEndDrag, finger.event);
    // A lifted finger hovers over nothing.
    Hover({}, finger.event);
}

void Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Press(touch);
    const auto finger = state->fingers.find(touch.fingerId);
    // Without a press there is nothing to follow, so the touch is ignored.
    if (finger == state->fingers.end()) return;
    Move(finger->second, touch.position);
    // Taken out of the map first, so the finger is no longer listed while its last handlers run. A
    // touch that is over without having Ended gets OnPointerUp but no click.
    if (touch.IsOver()) Lift(state->fingers.extract(finger).mapped(), touch.phase == TouchPhase::Ended);
}

void FollowMouse() {
    const Vec2 position = Input::PointerPosition();
    const bool moved = std::exchange(state->hoverPosition, position) != position;
    // Touches do their own hovering, so the mouse hovers only while there are none. Its events
    // carry the id -1.
    if (moved && Input::TouchCount() == 0) {
        Hover(PressListeners::Find(EventSystem::Raycast(position)), {-1, position, Input::PointerDelta(), position});
    }
    if (Input::ScrollDelta() != 0) {
        // The wheel needs no press: it goes to the nearest drag handlers under the pointer.
        DragListeners::Find(EventSystem::Raycast(position)).Send(&DragHandler::OnScroll, Input::ScrollDelta());
    }
}

}  // namespace

std::vector<SceneObject*> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<SceneObject*> hits;
    for (const Canvas* canvas : Canvas::Sorted()) {
        if (canvas->worldSpace) continue;
        VisitElements(*canvas, [&](const VisibleElement& element) {
            if (!element.blocksRaycasts || (element.clip && !element.clip->Contains(screenPoint))) return;
            if (element.frame.Contains(screenPoint) && TakesTouches(*element.object)) hits.push_back(element.object);
        });
    }
    // Elements are visited from back to front, but Raycast() takes the first hit as the topmost.
    std::ranges::reverse(hits);
    return hits;
}

SceneObject* EventSystem::Raycast(Vec2 screenPoint) {
    const std::vector<SceneObject*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

SceneObject* EventSystem::PressTarget(Vec2 screenPoint) { return PressListeners::Find(Raycast(screenPoint)).object; }
SceneObject* EventSystem::Selected() { return state->selected.object; }
int EventSystem::DragThreshold() { return state->dragThreshold; }
void EventSystem::SetDragThreshold(int pixels) { state->dragThreshold = pixels; }

void EventSystem::Update() {
    state->keyFingers.Update();
    // Goes through a copy, so the touch list may change while handlers run.
    for (const Touch& touch : std::vector(Input::Touches())) Follow(touch);
    FollowMouse();
}

}  // namespace tarnhill
