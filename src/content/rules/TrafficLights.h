#pragma once

#include <array>
#include <vector>

#include "content/city/RoadNetwork.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/level/rules/SignalTriggers.h"

namespace tarnhill {

class TrafficSignal;

/// The lights that show the same colour: those of a junction's north and south arms, or of its east and west ones.
/// They go from red through yellow to green, and the green flashes before it turns red.
class SignalGroup : public Component {
public:
    static constexpr float kFlashSeconds = 3;

    std::array<Ref<SceneObject>, 3> lamps;  ///< By `SignalLight`.
    Event<SignalLight> Changed;

    SignalLight Light() const { return light; }
    /// Steady green. At anything else a driver who can still stop should.
    bool InvitesTraffic() const { return light == SignalLight::GREEN && !flashing; }
    /// For the animator: shows `shown`, which has been on for `seconds`.
    void Show(SignalLight shown, float seconds);

private:
    SignalLight light = SignalLight::RED;
    bool flashing = false;
};

/// Lets the two groups of a junction take turns.
class JunctionSignals : public Component {
public:
    const City::Junction* junction = nullptr;
    std::array<Ref<TrafficSignal>, 2> groups;  ///< North-south, then east-west.
    int firstGroup = 0;

    /// Null for a junction without lights, and before "Rules" has loaded. A search: keep the result.
    static JunctionSignals* Of(const City::Junction& junction);
    SignalGroup& GroupOf(const City::Way& way) const;
    /// Turns the light at the end of `way` red at once, and gives the crossing road its turn.
    void StopTrafficOn(const City::Way& way);

private:
    void OnStart() override { Restart(); }
    void Restart();

    Timer cycle;
};

/// The light at the end of `way`; null as for `JunctionSignals::Of`.
SignalGroup* SignalFor(const City::Way& way);

void BuildTrafficLights(SceneObject& parent);

}  // namespace tarnhill
