#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Key.h"

namespace tarnhill {

/// Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the pointer's last event.
    Vec2 pressPosition;
};

/// For a component that hears presses. A press goes to the enabled handlers of the nearest object that has any,
/// from the touched graphic upwards; the release goes to the same object, wherever the finger is by then.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger is still on the element and didn't drag another one.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    /// An element is selected from a press on it until a press elsewhere.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

/// For a component that can be dragged; found like a `PointerHandler`. When it is on another object than the
/// pressed one, as with a button in a scroll view, the drag releases the press.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual bool WantsDrag() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// The mouse wheel was turned over the element.
    virtual void OnScroll(float /*notches*/) {}
};

/// Hands an element's pointer events to whoever subscribes.
class EventTrigger : public Component, public PointerHandler, public DragHandler {
public:
    Event<const PointerEvent&> pointerDown, pointerUp, pointerClick, pointerEnter, pointerExit;
    Event<const PointerEvent&> beginDrag, drag, endDrag;

private:
    void OnPointerDown(const PointerEvent& event) override { pointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { pointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { pointerClick.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { pointerEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { pointerExit.Raise(event); }
    bool WantsDrag() const override {
        return beginDrag.HasSubscribers() || drag.HasSubscribers() || endDrag.HasSubscribers();
    }
    void OnBeginDrag(const PointerEvent& event) override { beginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { drag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { endDrag.Raise(event); }
};

/// Holding one of `keys` puts a finger on this element, provided that a real finger could reach it.
/// An element may have several.
class KeyShortcut : public Component {
public:
    std::vector<Key> keys;
    /// Where the finger is after so many seconds of the gesture, from (-1, -1), the element's bottom left corner on
    /// the screen, to (1, 1). Without a gesture it rests on the centre. A wheel's keys circle along its rim.
    std::function<Vec2(float seconds)> gesture;
    /// Seconds of the gesture a second of real time, asked every frame while the key is held; 1 when unset. A wheel's
    /// keys slow down as the car speeds up.
    std::function<float()> pace;

    KeyShortcut() = default;
    explicit KeyShortcut(std::vector<Key> boundKeys) : keys(std::move(boundKeys)) {}
};

}  // namespace tarnhill
