#pragma once

#include "engine/core/Component.h"
#include "framework/core/ObjectHelper.h"

namespace tarnhill::Vantrel {

/// Replaces one object on the screen with another. Either may be absent.
struct ObjectToObjectAnimation {
    /// The animated mode needs a transitions add-on. Without it every swap is immediate.
    enum class AnimationModeType { Immediate, Brisvane };
    enum class TransitionOrderType { OutIn, Parallel };

    AnimationModeType AnimationMode = AnimationModeType::Immediate;
    TransitionOrderType TransitionOrder = TransitionOrderType::OutIn;

    static void SwapImmediately(SceneObject* from, SceneObject* to) {
        ObjectHelper::SafeSetActive(from, false);
        ObjectHelper::SafeSetActive(to, true);
    }
    void AnimatedSwap(Component& /*host*/, SceneObject* from, SceneObject* to, bool /*isStart*/) const {
        SwapImmediately(from, to);
    }
};

}  // namespace tarnhill::Vantrel
