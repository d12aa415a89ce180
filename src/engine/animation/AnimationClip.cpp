/*
 * Poses an object for the end of a step, then fires the events that the step passed.
 */
#include "engine/animation/AnimationClip.h"

namespace tarnhill {

void AnimationClip::Advance(SceneObject& root, float from, float to) const {
    if (pose && (loop || from < 1)) pose(root, loop ? Repeat(to, 1) : Clamp01(to));
    for (const TimedEvent& event : events) {
        // The first occurrence at or after `from`: with `at` 0.25, a step from 1.9 to 2.3 gives
        // 2.25 and fires.
        const float next = loop ? event.at + std::ceil(from - event.at) : event.at;
        const bool atVeryEnd = !loop && next == 1;
        if (atVeryEnd ? from < 1 && to >= 1 : from <= next && next < to) event.call(root);
    }
}

}  // namespace tarnhill
