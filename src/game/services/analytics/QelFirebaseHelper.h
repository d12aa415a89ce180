#pragma once

#include <string>
#include <vector>

#include "engine/online/AnalyticsService.h"

namespace tarnhill {

/// How every screen reports to analytics. An event is assembled one parameter at a time; it goes out when a call
/// carries the send trigger, or when a parameter of another event arrives. Calls made before the service is ready
/// wait for it, in order.
class QelFirebaseHelper {
public:
    QelFirebaseHelper() = delete;

    /// Sends an event without parameters at once, leaving the pending one alone.
    static void LogFireBaseEvent(std::string eventCategory);
    /// Adds the parameter `eventAction` to the event `eventCategory`.
    static void LogFireBaseEvent(std::string eventCategory, std::string eventAction, std::string eventLabel,
                                 bool sendTrigger);
    static void LogFireBaseEvent(std::string eventCategory, std::string eventAction, int eventLabel, bool sendTrigger);
    static void LogFireBaseEvent(std::string eventCategory, std::string eventAction, float eventLabel,
                                 bool sendTrigger);

    /// Adds several parameters in order; `sendTrigger` goes with the last.
    ///
    ///     QelFirebaseHelper::LogParameters("rewarded", {{"coins", 50}, {"source", "garage"}});
    static void LogParameters(const std::string& eventCategory, const std::vector<AnalyticsParameter>& parameters,
                              bool sendTrigger = true);
    /// Adds "chapter_name" and "current_level_played" of the level last started, without the trigger.
    static void LogLastPlayed(const std::string& eventCategory);

    static void UserProperty(std::string name, std::string property);
    /// Sends the service's predefined login event.
    static void LogEvent();
    /// Sends a whole event, leaving the pending one alone.
    static void LogFireBaseDirectly(std::string currentEvent, std::vector<AnalyticsParameter> parameters);
};

}  // namespace tarnhill
