#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "game/challenges/GameEvent.h"

namespace tarnhill {

/// For authoring: a document of hourly challenges numbered from "1", with two further members, as an editable list.
struct GameEventsData {
    Json document;
    std::vector<HourlyGameEvent> events;

    void LoadValues();
    /// Writes the list back and drops the rows beyond it.
    void UpdateValues();
};

}  // namespace tarnhill
