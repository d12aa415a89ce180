#pragma once

#include "engine/core/SceneObject.h"
#include "game/services/analytics/FireAnalyticsEvent.h"

namespace tarnhill {

/// For the object of a button that opens the garage: a tap is reported, and tells the garage where the player came
/// from. The garage counts a level as abandoned when that is "pause_screen".
inline void MarkAsGarageEntry(SceneObject& button, std::string source) {
    auto& event = button.Add<FireGarageOpenEvent>();
    event.EventLabel = "options";
    event.EventParameter = "garage";
    event.EventValue = std::move(source);
}

}  // namespace tarnhill
