#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace tarnhill {

/// A value chosen along the element's width, or its height. When it isn't interactable it serves as a bar.
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    /// The slider moves their anchors: the fill's far edge and the handle follow the value across their parents.
    Ref<RectTransform> fillRect, handleRect;
    /// Raised on every change, also one made by code.
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float value = 0;
};

}  // namespace tarnhill
