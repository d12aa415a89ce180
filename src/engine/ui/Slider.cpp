/*
 * Turns a finger's place along the track into a value, and the value into anchors. The value is
 * rounded and clamped before it is compared, so a drag within one whole-number step raises
 * nothing. The vertical flag doubles as the axis index, 0 for x and 1 for y.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/ElementTree.h"

namespace tarnhill {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    if (fillRect) fillRect->anchorMax[vertical] = NormalizedValue();
    if (handleRect) handleRect->anchorMin[vertical] = handleRect->anchorMax[vertical] = NormalizedValue();
}

void Slider::OnCreate() { SetValueWithoutNotify(value); }

void Slider::OnPointerDown(const PointerEvent& event) {
    // The base has to count the finger first, since OnDrag ignores a slider that isn't pressed.
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsPressed()) return;
    // The handle's anchors are shares of its parent, so that parent is the track.
    const ElementFrame track = ElementFrame::Of(handleRect ? *handleRect->Owner().Parent() : Owner());
    const float along = track.ToLocal(event.position)[vertical];
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.rect.min[vertical], track.rect.max[vertical], along)));
}

}  // namespace tarnhill
