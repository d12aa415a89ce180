/*
 * Moves hourly challenges between a JSON document, where each row's key is its number, and an
 * editable list whose order gives the numbers when it is written back.
 */
#include "tools/GameEventsData.h"

#include "engine/core/Strings.h"

namespace tarnhill {

void GameEventsData::LoadValues() {
    events.clear();
    // The two further members count too: with 5 members, rows 1 to 3 are read.
    for (int id = 1; id < document.Count() - 1; ++id) {
        const Json& row = document[std::to_string(id)];
        events.emplace_back(id, row["RewardType"].AsString(), row["RewardValue"].AsInt(), row["EventType"].AsString(),
                            row["ValueToCheck"].AsInt(), row["EventDuration"].AsInt());
    }
}

void GameEventsData::UpdateValues() {
    Json updated = Json::Object();
    for (const std::string& key : document.Keys()) {
        // A key that isn't a number counts as 0 and is kept, which saves the two further members.
        if (ParseInt(key).value_or(0) <= std::ssize(events)) updated.Set(key, document[key]);
    }
    int id = 0;
    for (const HourlyGameEvent& challenge : events) {
        // Distance targets are divided by the scale on their way into the document, others by 1.
        const int scale = challenge.eventType == GameEventType::Distance ? GameEvent::kDistanceScale : 1;
        Json row;
        row.Set("RewardType", NameOf(challenge.rewardType)).Set("RewardValue", challenge.rewardValue);
        row.Set("EventType", NameOf(challenge.eventType)).Set("ValueToCheck", challenge.valueToCheck / scale);
        updated.Set(std::to_string(++id), row.Set("EventDuration", challenge.EventDuration));
    }
    document = std::move(updated);
}

}  // namespace tarnhill
