/*
 * Moves, scales and waits frame by frame. The moves share `Glide`, which interpolates whichever of
 * position and scale it is given; the compound routines await such moves in turn.
 */
#include "framework/ui/state/StepRoutines.h"

#include <optional>

namespace tarnhill::Vantrel::StepRoutines {

namespace {

Routine Glide(Ref<SceneObject> object, std::optional<Vec3> position, std::optional<Vec3> scale, float duration) {
    if (!object) co_return;
    const Vec3 startPosition = object->Position();
    const Vec3 startScale = object->LocalScale();
    for (float fraction = 0; fraction < 1 && object;) {
        // With a duration of 2 and frames of 0.5 the fraction goes 0.25, 0.5, 0.75, 1. A duration
        // of 0 jumps to the end and avoids a division by zero.
        fraction = duration > 0 ? fraction + Time::Delta() / duration : 1;
        // The last step sets the exact target, since the fraction may pass 1.
        if (position) object->SetPosition(fraction < 1 ? Lerp(startPosition, *position, fraction) : *position);
        if (scale) object->SetLocalScale(fraction < 1 ? Lerp(startScale, *scale, fraction) : *scale);
        co_await NextFrame();
    }
}

}  // namespace

Routine Wait(float duration) {
    // A duration of 0 or less ends without waiting for a frame.
    for (float timer = 0; timer < duration; timer += Time::Delta()) co_await NextFrame();
}

Routine DelayedCallback(float delay, std::function<void()> callback) {
    if (!Approximately(delay, 0)) co_await Seconds(delay);
    if (callback) callback();
}

Routine MoveToPosition(Ref<SceneObject> object, Vec3 target, float duration) {
    return Glide(object, target, {}, duration);
}

Routine Scale(Ref<SceneObject> object, Vec3 targetScale, float duration) {
    return Glide(object, {}, targetScale, duration);
}

Routine MoveToPositionAndScale(Ref<SceneObject> object, Vec3 target, Vec3 targetScale, float duration) {
    return Glide(object, target, targetScale, duration);
}

Routine MoveToPositionAndBack(Ref<SceneObject> object, Vec3 target, float duration) {
    if (!object) co_return;
    Routine there = MoveToPosition(object, target, duration);
    // The way home needs the position from before the way out, so it is read here and not after
    // the first await.
    Routine back = MoveToPosition(object, object->Position(), duration);
    co_await there;
    co_await back;
}

Routine DelayedMoveToPosition(float wait, Ref<SceneObject> object, Vec3 target, float duration) {
    Routine move = MoveToPosition(object, target, duration);
    co_await Seconds(wait);
    co_await move;
}

Routine ScaleThenDestroy(Ref<SceneObject> object, Vec3 targetScale, float duration) {
    Routine scale = Scale(object, targetScale, duration);
    co_await scale;
    // Something else may have destroyed the object while it was scaling.
    if (object) object->Destroy();
}

}  // namespace tarnhill::Vantrel::StepRoutines
