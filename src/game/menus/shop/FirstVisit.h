#pragma once

#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/Setting.h"

namespace tarnhill {

/// Logs `event` the first time that a screen is opened, and remembers that under the event's name.
inline void LogFirstVisit(const char* event) {
    const Setting<int> visited{event, 0};
    if (visited.Exists()) return;
    QelFirebaseHelper::LogFireBaseEvent(event, "tap", "tap", false);
    visited = 1;
}

}  // namespace tarnhill
