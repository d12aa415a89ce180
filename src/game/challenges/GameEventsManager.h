#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/PerLaunch.h"
#include "game/challenges/GameEvent.h"
#include "game/state/Setting.h"

namespace tarnhill {

/// Loads the challenge table, and knows which challenge of each cycle is current. Kept across scene loads.
class GameEventsManager : public Component {
public:
    static inline Ref<GameEventsManager> instance;
    static inline PerLaunch<bool> isEventDynamicDataLoaded{false};
    static constexpr Setting<int> currentHourlyEventIndex{"currentHourlyEventIndex", 0};
    static constexpr Setting<int> currentDailyEventIndex{"currentDailyEventIndex", 0};
    static constexpr Setting<float> dynamicEventDataVersion{"dynamicEventDataVersion", 0};
    static constexpr Setting<std::string> EventDynamicDataUrl{"EventDynamicDataUrl", ""};

    bool isOnline = false;
    int hourlyEvents_Delay = 60;  ///< Seconds between an expired hourly challenge and the next.
    std::vector<std::shared_ptr<HourlyGameEvent>> HourlyEventList;
    std::vector<std::shared_ptr<DailyVehicleGameEvent>> DailyEventList;
    Event<> ListsRebuilt;

    /// These four are null for an empty cycle.
    std::shared_ptr<HourlyGameEvent> currentHourlyEvent() const;
    std::shared_ptr<DailyVehicleGameEvent> currentDailyEvent() const;
    std::shared_ptr<HourlyGameEvent> NextHourlyEvent() const;
    std::shared_ptr<DailyVehicleGameEvent> NextDailyEvent() const;
    /// When a cycle wraps, every challenge of both cycles starts afresh.
    void SelectNextHourlyEvent();
    void SelectNextDailyEvent();
    void RefreshEventData();

    /// Counts only for a current challenge that is of this type and running.
    void RegisterHourlyEvent(GameEventType eventType, int valueToRegister);
    void RegisterDailyEvent(GameEventType eventType, int valueToRegister);
    /// What the game calls: reports to the hourly cycle, and to the daily one when its car is being driven.
    static void Report(GameEventType eventType, int value);

    void LoadEventData();
    /// Stores the table if it is sound and newer than the stored one, then rebuilds the lists.
    void PopulateValues(std::string_view text);

private:
    void OnCreate() override;
    void OnStart() override { LoadEventData(); }
    void LoadEventDataOffline();
    Routine LoadEventDataOnline();
    void GenerateDynamicEventData();
    void GenerateDynamicHourlyEventData();
    void GenerateDynamicDailyEventData();
};

}  // namespace tarnhill
