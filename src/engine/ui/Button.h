/*
 * Raises onClick when clicked, but only while it is interactable at that moment.
 */
#pragma once

#include "engine/ui/Selectable.h"

namespace tarnhill {

class Button : public Selectable {
public:
    Event<> onClick;

private:
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Raise();
    }
};

}  // namespace tarnhill
