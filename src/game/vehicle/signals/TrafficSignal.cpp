/*
 * Steps a traffic light's animator through its phases with timed waits.
 */
#include "game/vehicle/signals/TrafficSignal.h"

#include "engine/animation/Animator.h"

namespace tarnhill {

void TrafficSignal::OnCreate() { signalAnim = Owner().Require<Animator>(); }

Routine TrafficSignal::PlaySignal() {
    // No trigger is sent for the opening red, so the animator must be showing it already.
    co_await Seconds(RedLightTime);
    signalAnim->SetTrigger("Yellow");
    co_await Seconds(YellowLightTime);
    signalAnim->SetTrigger("Green");
    co_await Seconds(GreenLightTime);
    signalAnim->SetTrigger("Red");
}

}  // namespace tarnhill
