#pragma once

#include "content/theme/Theme.h"

namespace tarnhill {

/// A new canvas that outlasts scene loads, as a platform's own screens do. Call it inside a `BuildScope`.
inline SceneObject& CreateOverlay(std::string name, int sortingOrder) {
    SceneObject& overlay = Theme::MakeCanvas(SceneObject::Create(std::move(name)), sortingOrder);
    overlay.KeepAcrossLoads();
    return overlay;
}

/// An action that removes `overlay` and then runs `then`, once however often it is triggered.
inline Theme::Action Dismiss(
    SceneObject& overlay, Theme::Action then = [] {}) {
    return [target = Ref<SceneObject>(overlay), then = std::move(then)] {
        if (!target || target->IsBeingDestroyed()) return;
        target->Destroy();
        then();
    };
}

}  // namespace tarnhill
