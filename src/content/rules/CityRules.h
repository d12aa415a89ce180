#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "content/rules/RuleVolumes.h"
#include "engine/core/EnumNames.h"

/// The scene "Rules": the volumes that judge the driver everywhere in the city, derived from the road network.
namespace tarnhill {

TARNHILL_NAMED_ENUM_SPELT(CityRule, EnumSpelling::FirstLetterLowered, Speed,
                          StopSigns,  ///< And yield signs.
                          Signals,    ///< Waiving it leaves the lights working.
                          Indicators, OneWay, BannedTurns, BikeLanes,
                          ReservedLanes,  ///< Bus and high-occupancy lanes.
                          CentreLine      ///< No passing, no U-turn and double lines.
);

/// The city rules that a level leaves out, because it hasn't taught them yet or puts its own in their place.
class RuleWaivers : public Component {
public:
    static inline Ref<RuleWaivers> instance;

    /// With no way, everywhere. The rules at a junction belong to the way that leads to it.
    void Waive(CityRule rule, const City::Way* way = nullptr) { waived.emplace_back(rule, way); }
    bool Judges(CityRule rule, const City::Way& way) const;

private:
    void OnCreate() override { instance = this; }

    std::vector<std::pair<CityRule, const City::Way*>> waived;
};

/// The part of a way on which its speed limit is judged. It leaves room to slow down after the sign.
WaySpan SpeedJudgedSpan(const City::Way& way);
/// The parts of a way on which its bike lane, its reserved lanes and its centre line are judged.
WaySpan LaneJudgedSpan(const City::Way& way);
/// Half the size of the box, in the middle of a junction, at whose far edge the indicators are judged.
Vec2 IndicatorBoxHalfSize(const City::Junction& junction);

void RegisterRules();

}  // namespace tarnhill
