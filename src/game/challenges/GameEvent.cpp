/*
 * Keeps one challenge's progress and finish time in step with the preferences. `StartEvent` either
 * resumes the stored state or begins a new run, and the methods that change the state write it
 * back at once. The daily kind adds its car to the stored state by overriding the virtual save and
 * start.
 */
#include "game/challenges/GameEvent.h"

#include "engine/core/Math.h"
#include "engine/storage/Prefs.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

constexpr int kDailySeconds = 1440;
constexpr const char* kProgressKey = "_currentvalue";
constexpr const char* kFinishKey = "_finish";
constexpr const char* kVehicleKey = "_vehicleToCheck";

// Callers compute in 64 bits and narrow here, so a large sum or product stops at the greatest int
// instead of overflowing, and a negative one becomes 0.
int Saturated(std::int64_t value) { return static_cast<int>(Clamp(value, 0, std::numeric_limits<int>::max())); }

}  // namespace

// `valueToCheck` reads `eventType`, which must therefore stay declared before it in the class. A
// distance of 5 in the table is held as 500.
GameEvent::GameEvent(int id, std::string_view rewardName, int reward, std::string_view typeName, int value,
                     int duration)
    : EventId(id),
      rewardType(EnumHelper::ToEnum(rewardName, GameEventRewardType::COINS)),
      rewardValue(reward),
      eventType(EnumHelper::ToEnum(typeName, GameEventType::RoadSigns)),
      valueToCheck(Saturated(std::int64_t{value} * (eventType == GameEventType::Distance ? kDistanceScale : 1))),
      EventDuration(duration) {}

// Road signs in place 3 give "GERoadSigns3". The daily class puts a "V" in front, which keeps the
// two cycles' keys apart.
std::string GameEvent::prefIdentifier() const { return "GE" + NameOf(eventType) + std::to_string(EventId); }

bool GameEvent::HasStoredState() const { return Prefs::HasKey(prefIdentifier() + kProgressKey); }

void GameEvent::StartEvent() {
    const auto finish = DateTime::ParseGeneral(Prefs::GetString(prefIdentifier() + kFinishKey));
    // A finish time that can't be read counts as no stored state.
    if (!HasStoredState() || !finish) return StartNewEvent();
    currentValue = Prefs::GetInt(prefIdentifier() + kProgressKey);
    EventFinishTime = *finish;
}

void GameEvent::StartNewEvent() {
    EventFinishTime = Calendar::UtcNow() + TimeSpan::FromSeconds(EventDuration);
    SaveEventState();
}

void GameEvent::SaveEventState() {
    Prefs::SetInt(prefIdentifier() + kProgressKey, currentValue);
    Prefs::SetString(prefIdentifier() + kFinishKey, EventFinishTime.ToGeneral());
    Prefs::Save();
}

void GameEvent::ClearEventState() {
    currentValue = 0;
    EventFinishTime = Calendar::UtcNow() + TimeSpan::FromSeconds(EventDuration);
    // Without the progress key `HasStoredState` is false, so the next `StartEvent` begins a new
    // run.
    Prefs::DeleteKey(prefIdentifier() + kProgressKey);
    Prefs::DeleteKey(prefIdentifier() + kFinishKey);
    Prefs::Save();
}

void GameEvent::MakeEventExpired() {
    EventFinishTime = Calendar::UtcNow();
    SaveEventState();
}

void GameEvent::MakeEventCompleted() {
    currentValue = valueToCheck;
    SaveEventState();
}

void GameEvent::UpdateEvent(int value) {
    currentValue = Saturated(std::int64_t{currentValue} + value);
    SaveEventState();
}

float GameEvent::EventProgress() const {
    // Testing for completion first also covers a target of 0, which would leave no range to
    // interpolate. 150 of 500 gives 0.3.
    return isEventCompleted() ? 1 : InverseLerp(0, static_cast<float>(valueToCheck), static_cast<float>(currentValue));
}

DailyVehicleGameEvent::DailyVehicleGameEvent(int id, std::string_view rewardName, int reward, std::string_view typeName,
                                             int value, std::string vehicle)
    : GameEvent(id, rewardName, reward, typeName, value, kDailySeconds), vehicleToCheck(std::move(vehicle)) {}

void DailyVehicleGameEvent::StartEvent() {
    // Once a run is stored, its car replaces the one from the table.
    if (HasStoredState()) {
        vehicleToCheck = Prefs::GetString(prefIdentifier() + kVehicleKey, QelGameConstants::DefaultCar);
    }
    GameEvent::StartEvent();
}

void DailyVehicleGameEvent::SaveEventState() {
    // The car is set first because the base method ends by saving the preferences.
    Prefs::SetString(prefIdentifier() + kVehicleKey, vehicleToCheck);
    GameEvent::SaveEventState();
}

}  // namespace tarnhill
