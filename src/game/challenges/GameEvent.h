#pragma once

#include <string>

#include "engine/core/Calendar.h"
#include "engine/core/EnumNames.h"

namespace tarnhill {

TARNHILL_NAMED_ENUM(GameEventType, RoadSigns, Blueprints, Distance, Keys, UnlockVehicles, MiniGamesPlayed);
TARNHILL_NAMED_ENUM(GameEventRewardType, COINS, KEYS);

/// One challenge: a target to reach before a time, for a reward. Its progress and finish time are stored.
class GameEvent {
public:
    /// Distance is counted in hundredths of the table's miles.
    static constexpr int kDistanceScale = 100;

    int EventId;  ///< Its place in its cycle, from 1.
    GameEventRewardType rewardType;
    int rewardValue;
    GameEventType eventType;
    int valueToCheck;
    int EventDuration;         ///< Seconds.
    DateTime EventFinishTime;  ///< UTC; the earliest date until the challenge is started.
    int currentValue = 0;

    GameEvent(int id, std::string_view rewardName, int reward, std::string_view typeName, int value, int duration);
    virtual ~GameEvent() = default;

    virtual std::string prefIdentifier() const;
    bool HasStoredState() const;
    /// Resumes from the stored state, or else starts afresh.
    virtual void StartEvent();
    void StartNewEvent();
    virtual void SaveEventState();
    void ClearEventState();
    void MakeEventExpired();
    void MakeEventCompleted();
    void UpdateEvent(int value);

    TimeSpan GetTimeRemaining() const { return EventFinishTime - Calendar::UtcNow(); }
    bool isEventExpired() const { return GetTimeRemaining().ticks <= 0; }
    /// Reports come in steps (a drive reports its whole distance at once), so a total that has to land exactly on the
    /// target would often jump past it, and a challenge the player has met would never pay.
    bool isEventCompleted() const { return currentValue >= valueToCheck; }
    bool isEventRunning() const { return !isEventExpired() && !isEventCompleted(); }
    float EventProgress() const;
};

class HourlyGameEvent : public GameEvent {
public:
    using GameEvent::GameEvent;
};

/// A challenge of the daily cycle, which also names a car.
class DailyVehicleGameEvent : public GameEvent {
public:
    std::string vehicleToCheck;

    DailyVehicleGameEvent(int id, std::string_view rewardName, int reward, std::string_view typeName, int value,
                          std::string vehicle);

    std::string prefIdentifier() const override { return "V" + GameEvent::prefIdentifier(); }
    void StartEvent() override;
    void SaveEventState() override;
};

}  // namespace tarnhill
