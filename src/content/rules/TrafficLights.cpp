/*
 * Builds the lights of each junction under signal control and keeps its two groups of approaches
 * in alternation. JunctionSignals starts both groups together in each cycle, and their different
 * red times keep them apart. The animator's states call SignalGroup::Show, which switches the
 * lamps and tells listeners of a new colour. BuildTrafficLights has to run before SignalFor can
 * find anything, since it fills the list that the search goes through.
 */
#include "content/rules/TrafficLights.h"

#include "content/rules/TrafficLightModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/PerLaunch.h"
#include "game/vehicle/signals/TrafficSignal.h"

namespace tarnhill {
namespace {

constexpr float kClearanceSeconds = 2.5f;  ///< Both groups are red while the junction empties.
constexpr float kYellowSeconds = 1.5f;
constexpr float kGreenSeconds = 11;
constexpr float kTurnSeconds = kClearanceSeconds + kYellowSeconds + kGreenSeconds;

PerLaunch<std::vector<Ref<JunctionSignals>>> allSignals;

// The index must agree with the order of `JunctionSignals::groups`.
int GroupIndex(const City::Way& way) {
    return way.arriving == City::Compass::North || way.arriving == City::Compass::South ? 0 : 1;
}

AnimatorControllerPtr LightSequence() {
    auto sequence = std::make_shared<AnimatorController>();
    const auto add = [&sequence](const char* name, SignalLight light) {
        const auto show = [light](SceneObject& root, float phase) {
            // The phase covers 15 s, longer than the 11 s of green, so the product is the time
            // since the light came on.
            root.Require<SignalGroup>().Show(light, phase * kTurnSeconds);
        };
        sequence->AddState(name, {.length = kTurnSeconds, .pose = show});
        sequence->OnTrigger(name, name);
    };
    add("Red", SignalLight::RED);
    add("Yellow", SignalLight::YELLOW);
    add("Green", SignalLight::GREEN);
    return sequence;
}

TrafficSignal& AddGroup(SceneObject& parent, const City::Junction& junction, int index) {
    std::vector<const City::Way*> approaches;
    // Exits lead away from the junction, so the way that meets the light is the opposite one.
    for (const City::Way* exit : junction.exits) {
        if (exit && exit->opposite->IsOpen() && GroupIndex(*exit->opposite) == index)
            approaches.push_back(exit->opposite);
    }
    SceneObject& group = parent.AddChild(index == 0 ? "North-South" : "East-West");
    group.Add<SignalGroup>().lamps = BuildTrafficLightModels(group, approaches);
    group.Add<Animator>(LightSequence());
    auto& signal = group.Add<TrafficSignal>();
    signal.YellowLightTime = kYellowSeconds;
    signal.GreenLightTime = kGreenSeconds;
    return signal;
}

}  // namespace

void SignalGroup::Show(SignalLight shown, float seconds) {
    constexpr float kFlashPeriod = 0.6f;
    // Flashing begins 8 s into the green. Each 0.6 s period starts with 0.24 s of dark: at 8.1 s
    // the lamp is off, at 8.3 s it is on.
    const float flashTime = seconds - (kGreenSeconds - kFlashSeconds);
    flashing = shown == SignalLight::GREEN && flashTime >= 0;
    const bool dark = flashing && Repeat(flashTime, kFlashPeriod) < kFlashPeriod * 0.4f;
    for (int lamp = 0; lamp < 3; ++lamp) lamps[lamp]->SetActive(lamp == static_cast<int>(shown) && !dark);
    // The lamps are set before this return because flashing needs them updated while the colour
    // stays the same. `Changed` therefore doesn't report the start of flashing.
    if (shown == light) return;
    light = shown;
    Changed.Raise(light);
}

JunctionSignals* JunctionSignals::Of(const City::Junction& junction) {
    for (JunctionSignals* signals : *allSignals) {
        if (signals && signals->junction == &junction) return signals;
    }
    return nullptr;
}

SignalGroup& JunctionSignals::GroupOf(const City::Way& way) const {
    return groups[GroupIndex(way)]->Owner().Require<SignalGroup>();
}

void JunctionSignals::StopTrafficOn(const City::Way& way) {
    // The other group stays first in later cycles too.
    firstGroup = 1 - GroupIndex(way);
    Restart();
}

void JunctionSignals::Restart() {
    for (int index = 0; index < 2; ++index) {
        TrafficSignal& group = *groups[index];
        group.StopRoutines();
        group.Sibling<Animator>()->Reset();
        // The first group is red for 2.5 s, yellow until 4 s and green until 15 s. The other is
        // red until 17.5 s, yellow until 19 s and green until 30 s, when the cycle ends.
        group.RedLightTime = kClearanceSeconds + (index == firstGroup ? 0 : kTurnSeconds);
    }
    const auto startBoth = [this] {
        for (TrafficSignal* group : groups) group->StartSignal();
    };
    startBoth();
    // Without this, the timer of the earlier cycle would restart the groups in the middle of the
    // new one.
    cycle.Cancel();
    cycle = Every(2 * kTurnSeconds, 2 * kTurnSeconds, startBoth);
}

SignalGroup* SignalFor(const City::Way& way) {
    const JunctionSignals* signals = JunctionSignals::Of(*way.to);
    return signals ? &signals->GroupOf(way) : nullptr;
}

void BuildTrafficLights(SceneObject& parent) {
    allSignals->clear();
    for (const City::Junction& junction : City::Roads().junctions) {
        if (junction.control != City::Control::Signals) continue;
        SceneObject& lights = parent.AddChild(junction.name);
        auto& signals = lights.Add<JunctionSignals>();
        signals.junction = &junction;
        signals.groups = {AddGroup(lights, junction, 0), AddGroup(lights, junction, 1)};
        // The size is read before this junction is added, so neighbours in the list start with
        // different groups.
        signals.firstGroup = static_cast<int>(allSignals->size() % 2);
        allSignals->push_back(signals);
    }
}

}  // namespace tarnhill
