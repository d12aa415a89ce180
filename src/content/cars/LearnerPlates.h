#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// In a lesson, fits the learner's plates, a white square with a red L, to whichever car the player drives: the
/// default car, one chosen in the garage or one lent for the lesson. One goes on the tail, where the chase camera sees
/// it, and one on the nose, each on a flat stretch of paint clear of lamps and number plates.
class LearnerPlates : public Component {
private:
    void OnLateFrame() override;

    Ref<SceneObject> fitted;  ///< The car that wears them.
};

}  // namespace tarnhill
