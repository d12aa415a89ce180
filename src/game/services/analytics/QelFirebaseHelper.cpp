/*
 * Builds analytics events out of single parameters and passes them to the online service. The
 * typed overloads and LogParameters all end in AddParameter, which works on one pending event
 * shared by the whole program. Events without parameters, whole events and user properties bypass
 * that pending event. Everything goes through FirebaseHelper::RunWhenReady, so the lambdas own
 * copies of their arguments and may run long after the call.
 */
#include "game/services/analytics/QelFirebaseHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/online/Online.h"
#include "game/services/analytics/FirebaseHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

/// The event being assembled; an empty name means none.
PerLaunch<std::string> currentEvent;
PerLaunch<std::vector<AnalyticsParameter>> listOfParams;

// Both pending values are emptied while the arguments are made, before LogEvent is entered, so the
// next event starts clean even if the call throws.
void SendPending() { Online::Analytics().LogEvent(std::exchange(*currentEvent, {}), std::exchange(*listOfParams, {})); }

// Used for the log line only; the narrowing to float doesn't touch the value that is sent.
std::string LabelText(const AnalyticsParameter::Value& label) {
    if (const auto* text = std::get_if<std::string>(&label)) return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&label)) return std::to_string(*integer);
    return FloatToString(static_cast<float>(std::get<double>(label)));
}

void AddParameter(std::string event, AnalyticsParameter parameter, bool sendTrigger) {
    FirebaseHelper::RunWhenReady([event = std::move(event), parameter = std::move(parameter), sendTrigger] {
        Log::Debug("Firebase Event : {} Action {} Label {}", event, parameter.name, LabelText(parameter.value));
        // A change of name closes the pending event. Adding p to "a", q to "a" and then r to "b"
        // with the trigger sends "a" with p and q, then "b" with r.
        if (!currentEvent->empty() && *currentEvent != event) SendPending();
        currentEvent = event;
        listOfParams->push_back(parameter);
        if (sendTrigger) SendPending();
    });
}

}  // namespace

void QelFirebaseHelper::LogFireBaseEvent(std::string eventCategory) {
    FirebaseHelper::RunWhenReady([event = std::move(eventCategory)] { Online::Analytics().LogEvent(event, {}); });
}

void QelFirebaseHelper::LogFireBaseEvent(std::string eventCategory, std::string eventAction, std::string eventLabel,
                                         bool sendTrigger) {
    AddParameter(std::move(eventCategory), {std::move(eventAction), std::move(eventLabel)}, sendTrigger);
}

void QelFirebaseHelper::LogFireBaseEvent(std::string eventCategory, std::string eventAction, int eventLabel,
                                         bool sendTrigger) {
    AddParameter(std::move(eventCategory), {std::move(eventAction), std::int64_t{eventLabel}}, sendTrigger);
}

void QelFirebaseHelper::LogFireBaseEvent(std::string eventCategory, std::string eventAction, float eventLabel,
                                         bool sendTrigger) {
    AddParameter(std::move(eventCategory), {std::move(eventAction), double{eventLabel}}, sendTrigger);
}

void QelFirebaseHelper::LogParameters(const std::string& eventCategory,
                                      const std::vector<AnalyticsParameter>& parameters, bool sendTrigger) {
    for (const AnalyticsParameter& parameter : parameters) {
        // Comparing addresses finds the last element even when an equal parameter comes earlier.
        // An empty list adds and sends nothing.
        AddParameter(eventCategory, parameter, sendTrigger && &parameter == &parameters.back());
    }
}

// The values are read now, not when the event goes out, so a level started in between doesn't
// change them.
void QelFirebaseHelper::LogLastPlayed(const std::string& eventCategory) {
    LogFireBaseEvent(eventCategory, "chapter_name", ChapterName(QelGameConstants::gameModePlayed), false);
    LogFireBaseEvent(eventCategory, "current_level_played", *QelGameConstants::LastPlayedLevelNo, false);
}

void QelFirebaseHelper::UserProperty(std::string name, std::string property) {
    FirebaseHelper::RunWhenReady([name = std::move(name), property = std::move(property)] {
        Online::Analytics().SetUserProperty(name, property);
    });
}

void QelFirebaseHelper::LogEvent() { LogFireBaseEvent("login"); }

void QelFirebaseHelper::LogFireBaseDirectly(std::string event, std::vector<AnalyticsParameter> parameters) {
    FirebaseHelper::RunWhenReady([event = std::move(event), parameters = std::move(parameters)] {
        // When the service is ready the action runs inside the caller's own call, so a failure
        // that isn't caught here would reach the caller.
        try {
            Online::Analytics().LogEvent(event, parameters);
        } catch (const std::exception& failure) {
            Log::Debug("Dropped the event {}: {}", event, failure.what());
        }
    });
}

}  // namespace tarnhill
