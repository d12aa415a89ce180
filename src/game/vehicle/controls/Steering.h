#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tarnhill {

class Graphic;
class RectTransform;
struct PointerEvent;

/// The on-screen steering wheel: turned by dragging around its centre, and self-centring when let go.
class Steering : public Component {
public:
    Ref<Graphic> UI_Element;  ///< The wheel's picture, which takes the touches and is turned.
    float maximumSteeringAngle = 200;
    float wheelReleasedSpeed = 200;  ///< Degrees a second.
    /// Raised when a finger takes the wheel, before it turns. The HUD takes its first-drive overlay away.
    Event<> Grabbed;

    /// From -1, full left, to 1.
    float GetAngle() const { return wheelAngle / maximumSteeringAngle; }
    float GetClampedValue() const { return GetAngle(); }

    void PressEvent(const PointerEvent& event);
    void DragEvent(const PointerEvent& event);
    void ReleaseEvent(const PointerEvent& event);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    /// No release arrives when the controls are hidden under the finger.
    void OnDisable() override { wheelBeingHeld = false; }
    float PointerAngle(Vec2 position) const;

    Ref<RectTransform> rectT;  ///< The wheel picture's, taken when the wheel starts or is enabled.
    Vec2 centerPoint;          ///< Screen pixels.
    float wheelAngle = 0;      ///< Clockwise.
    float wheelPrevAngle = 0;  ///< `PointerAngle` of the last event.
    bool wheelBeingHeld = false;
};

}  // namespace tarnhill
