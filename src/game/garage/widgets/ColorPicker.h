#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

namespace tarnhill {

class RectTransform;

/// On an image: picks the colour of the pixel that is touched or dragged over.
class ColorPicker : public Component, public PointerHandler, public DragHandler {
public:
    Color pickedColor = kWhite;
    Ref<RectTransform> pickerObj;  ///< Marks the picked point; where it starts gives the first colour.
    int alphaTolerancy = 0;        ///< Pixels that are further from opaque than this, out of 255, can't be picked.

    void OnEnter() { isDraggable = true; }
    void OnExit() { isDraggable = false; }
    /// Picks at a screen point, while the pointer is over the field.
    void OnClick(Vec2 pointer);

private:
    void OnStart() override;
    void OnPointerEnter(const PointerEvent&) override { OnEnter(); }
    void OnPointerExit(const PointerEvent&) override { OnExit(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { OnClick(event.position); }
    bool Pick(Vec2 screenPoint);

    bool isDraggable = false;
};

/// Tints its image with a picker's colour, and prints the colour's components in the first text inside it.
class Demo1 : public Component {
public:
    Ref<ColorPicker> cPicker;

private:
    void OnFrame() override;
};

}  // namespace tarnhill
