/*
 * Keeps an hourly and a daily cycle of challenges and counts the game's reports towards the
 * current one of each. A table, built in or downloaded, is checked and stored column by column if
 * its version is newer than the one in use; the lists are then rebuilt from storage and the
 * listeners told. The built-in table goes first, so the lists don't wait for the network.
 * Positions in the cycles are kept as indexes apart from the lists, and so outlast a rebuild.
 */
#include "game/challenges/GameEventsManager.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Web.h"
#include "game/level/DistanceCalculator.h"
#include "game/level/pickups/Collectibles.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ServiceSettings.h"
#include "game/state/SingleInstance.h"
#include "game/state/StoredArray.h"
#include "game/state/catalogue/TableDocument.h"

namespace tarnhill {
namespace {

constexpr const char* kBuiltInTable = "Android/Event_Data_Oxa_1_1";
constexpr const char* kHourlyRows = "HourlyEventList";
constexpr const char* kDailyRows = "DailyEventList";

// `field` names the value in a table row, `key` the stored array that holds the whole column, and
// `isText` chooses between an array of strings and one of integers.
struct Column {
    const char* field;
    const char* key;
    bool isText = false;
};
using Columns = std::array<Column, 5>;

// `ReadStoredRows` picks the columns by index, so both arrays must keep this order, with the
// column peculiar to the cycle in fifth place.
constexpr Columns kHourlyColumns{{{"RewardType", "H_RewardType", true},
                                  {"RewardValue", "H_RewardValue"},
                                  {"EventType", "H_EventType", true},
                                  {"ValueToCheck", "H_ValueToCheck"},
                                  {"EventDuration", "H_EventDuration"}}};
constexpr Columns kDailyColumns{{{"RewardType", "D_RewardType", true},
                                 {"RewardValue", "D_RewardValue"},
                                 {"EventType", "D_EventType", true},
                                 {"ValueToCheck", "D_ValueToCheck"},
                                 {"VehicleName", "D_VehicleName", true}}};

// One bad row rejects the whole array, and a number must be above 0. An array without rows passes
// and gives an empty cycle.
bool IsSound(const Json& rows, const Columns& columns) {
    return rows.IsArray() && std::ranges::all_of(rows.Items(), [&](const Json& row) {
               return std::ranges::all_of(columns, [&](const Column& column) {
                   const Json& value = row[column.field];
                   return column.isText ? value.IsString() && StoredArray::FitsTextElement(value.AsString())
                                        : TableDocument::ReadInt(value) > 0;
               });
           });
}

// Turns rows into columns: rewards of 50 and 2 in two rows become the array 50, 2 under one key.
// Both readings of a value are collected, but only the one that suits the column is stored.
void StoreRows(const Json& rows, const Columns& columns) {
    for (const Column& column : columns) {
        std::vector<std::string> texts;
        std::vector<int> numbers;
        for (const Json& row : rows.Items()) {
            texts.push_back(row[column.field].AsString());
            numbers.push_back(TableDocument::ReadInt(row[column.field]));
        }
        column.isText ? StoredArray::Set(column.key, texts) : StoredArray::Set(column.key, numbers);
    }
}

void LoadHourlyEventData(const Json& table) { StoreRows(table[kHourlyRows], kHourlyColumns); }
void LoadDailyEventData(const Json& table) { StoreRows(table[kDailyRows], kDailyColumns); }

void LoadDynamicEventData(const Json& table) {
    // Both arrays are checked before either is stored, so a table that is half right leaves the
    // earlier data whole.
    if (!IsSound(table[kHourlyRows], kHourlyColumns) || !IsSound(table[kDailyRows], kDailyColumns)) {
        return Log::Warning("Ignored the challenge table: a row is malformed");
    }
    LoadHourlyEventData(table);
    LoadDailyEventData(table);
    // The version moves only once the rows are stored. A rejected table leaves it alone and so
    // doesn't shut out a corrected one with the same number.
    GameEventsManager::dynamicEventDataVersion = TableDocument::Version(table);
}

/// `Last` is the type of the fifth column, in which the cycles differ.
template <class Challenge, class Last>
std::vector<std::shared_ptr<Challenge>> ReadStoredRows(const Columns& columns) {
    // The shortest column sets the length of the list, so columns of 5, 5, 5, 5 and 4 entries give
    // four challenges and no read past an end. The place counted from 1 becomes the challenge's
    // id, and through it part of its storage keys.
    const auto rewardTypes = StoredArray::Get<std::string>(columns[0].key),
               types = StoredArray::Get<std::string>(columns[2].key);
    const auto rewards = StoredArray::Get<int>(columns[1].key), targets = StoredArray::Get<int>(columns[3].key);
    const auto lasts = StoredArray::Get<Last>(columns[4].key);
    std::vector<std::shared_ptr<Challenge>> list;
    for (std::size_t i = 0;
         i < std::min({rewardTypes.size(), types.size(), rewards.size(), targets.size(), lasts.size()}); ++i) {
        list.push_back(std::make_shared<Challenge>(static_cast<int>(i) + 1, rewardTypes[i], rewards[i], types[i],
                                                   targets[i], lasts[i]));
    }
    return list;
}

/// A stored index that doesn't fit the list counts as 0.
template <class List>
int IndexAfter(const List& list, int stored, int steps) {
    // In a list of 5, one step from 4 leads to 0, and one step from a misfit such as 7 leads to 1.
    // The test for an empty list also prevents a remainder by zero.
    const int count = static_cast<int>(list.size());
    return count == 0 ? 0 : ((stored >= 0 && stored < count ? stored : 0) + steps) % count;
}

template <class List>
typename List::value_type ChallengeAfter(const List& list, int stored, int steps) {
    return list.empty() ? nullptr : list[IndexAfter(list, stored, steps)];
}

/// A challenge that is under way counts from the launch on, also if the player never opens the screen of its widget.
void Resume(GameEvent* challenge) {
    // One without stored state is left alone, so that its time doesn't begin to run before its
    // widget starts it.
    if (challenge && challenge->HasStoredState()) challenge->StartEvent();
}

void Count(GameEvent* challenge, GameEventType eventType, int value) {
    // Progress stops at completion or expiry. A newly built challenge that hasn't been started has
    // the earliest date as its finish, so it counts as expired and takes nothing.
    if (challenge && challenge->eventType == eventType && challenge->isEventRunning()) challenge->UpdateEvent(value);
}

}  // namespace

void GameEventsManager::OnCreate() {
    // A second manager must not subscribe: `Report` goes to the one instance, which would then
    // count each drive twice.
    if (!ClaimInstance(instance, *this)) return;
    DistanceCalculator::OnLevelDistance().Subscribe(this, [](double distance) {
        // The cast drops what is below a hundredth: 2.347 is reported as 234.
        Report(GameEventType::Distance, static_cast<int>(distance * GameEvent::kDistanceScale));
    });
    BlueprintCollector::OnCollected().Subscribe(this, [] { Report(GameEventType::Blueprints, 1); });
}

void GameEventsManager::LoadEventData() {
    LoadEventDataOffline();
    if (isOnline && !isEventDynamicDataLoaded && Device::IsReachable()) StartRoutine(LoadEventDataOnline());
}

void GameEventsManager::LoadEventDataOffline() { PopulateValues(TableDocument::BuiltIn(kBuiltInTable)); }

Routine GameEventsManager::LoadEventDataOnline() {
    const auto request = Web::Get(QelGameConstants::dynamicDataLink());
    while (!request->IsDone()) co_await NextFrame();
    // On failure the lists from the offline load stay in use, and the loaded flag stays false, so
    // a later `LoadEventData` can try again.
    if (!request->Succeeded()) co_return Log::Warning("ERROR: {}", request->Error());

    const Json answer = Json::Parse(request->Body()).value_or(Json{});
    const std::string named = answer["result"]["extras"]["event_dynamic_data_url"].AsString();
    // An answer that names no address leaves the present one in place.
    if (!named.empty()) EventDynamicDataUrl = named;
    const std::string url = ServiceSettings::Resolve(EventDynamicDataUrl);
    std::string text;
    co_await TableDocument::Download(url, kBuiltInTable, text);
    PopulateValues(text);
    isEventDynamicDataLoaded = true;
}

void GameEventsManager::PopulateValues(std::string_view text) {
    const std::optional<Json> table = TableDocument::Parse(text, "the challenge table");
    if (!table) return;
    // Only a newer table replaces the stored rows. With version 7 stored, a built-in version 5 is
    // passed over and the lists still come from version 7.
    if (TableDocument::Version(*table) > dynamicEventDataVersion) LoadDynamicEventData(*table);
    // Runs even when the table was not newer, since the lists live in memory and have to be filled
    // from storage.
    GenerateDynamicEventData();
}

void GameEventsManager::GenerateDynamicEventData() {
    GenerateDynamicHourlyEventData();
    GenerateDynamicDailyEventData();
    // Both lists must be complete by now, and the listeners come last because they read the
    // current challenges as soon as they are told.
    Resume(currentHourlyEvent().get());
    Resume(currentDailyEvent().get());
    ListsRebuilt.Raise();
}

void GameEventsManager::GenerateDynamicHourlyEventData() {
    HourlyEventList = ReadStoredRows<HourlyGameEvent, int>(kHourlyColumns);
}

void GameEventsManager::GenerateDynamicDailyEventData() {
    DailyEventList = ReadStoredRows<DailyVehicleGameEvent, std::string>(kDailyColumns);
}

std::shared_ptr<HourlyGameEvent> GameEventsManager::currentHourlyEvent() const {
    return ChallengeAfter(HourlyEventList, currentHourlyEventIndex, 0);
}

std::shared_ptr<DailyVehicleGameEvent> GameEventsManager::currentDailyEvent() const {
    return ChallengeAfter(DailyEventList, currentDailyEventIndex, 0);
}

std::shared_ptr<HourlyGameEvent> GameEventsManager::NextHourlyEvent() const {
    return ChallengeAfter(HourlyEventList, currentHourlyEventIndex, 1);
}

std::shared_ptr<DailyVehicleGameEvent> GameEventsManager::NextDailyEvent() const {
    return ChallengeAfter(DailyEventList, currentDailyEventIndex, 1);
}

void GameEventsManager::SelectNextHourlyEvent() {
    currentHourlyEventIndex = IndexAfter(HourlyEventList, currentHourlyEventIndex, 1);
    // Index 0 means that the cycle has come round. Uncleared, its challenges would resume with
    // their old finish times and be passed over as expired.
    if (*currentHourlyEventIndex == 0) RefreshEventData();
}

void GameEventsManager::SelectNextDailyEvent() {
    currentDailyEventIndex = IndexAfter(DailyEventList, currentDailyEventIndex, 1);
    if (*currentDailyEventIndex == 0) RefreshEventData();
}

void GameEventsManager::RefreshEventData() {
    for (const auto& challenge : HourlyEventList) challenge->ClearEventState();
    for (const auto& challenge : DailyEventList) challenge->ClearEventState();
}

void GameEventsManager::RegisterHourlyEvent(GameEventType eventType, int valueToRegister) {
    Count(currentHourlyEvent().get(), eventType, valueToRegister);
}

void GameEventsManager::RegisterDailyEvent(GameEventType eventType, int valueToRegister) {
    Count(currentDailyEvent().get(), eventType, valueToRegister);
}

void GameEventsManager::Report(GameEventType eventType, int value) {
    // A report that arrives while there is no manager is dropped, not kept for later.
    if (!instance) return Log::Debug("GameEventsManager not inisitalised");
    instance->RegisterHourlyEvent(eventType, value);
    const auto daily = instance->currentDailyEvent();
    // The hourly challenge counts with any car, the daily one only while the player's current car
    // is the one it names.
    if (daily && QelGameConstants::CurrentCar == daily->vehicleToCheck) instance->RegisterDailyEvent(eventType, value);
}

}  // namespace tarnhill
