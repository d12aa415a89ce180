/*
 * Turns a tap, a start or a direct call into one event with the send trigger set. The tap and the
 * start both go through the virtual FireAnEvent, so a subclass's version runs.
 */
#include "game/services/analytics/FireAnalyticsEvent.h"

#include "engine/ui/Button.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

void FireAnalyticsEvent::OnCreate() {
    // An object without a button is allowed.
    if (Button* button = Sibling<Button>()) button->onClick.Subscribe(this, [this] { FireAnEvent(); });
}

void FireAnalyticsEvent::OnStart() {
    if (FireOnStart) FireAnEvent();
}

void FireAnalyticsEvent::FireAnEvent() {
    QelFirebaseHelper::LogFireBaseEvent(EventLabel, EventParameter, EventValue, true);
}

void FireGarageOpenEvent::FireAnEvent() {
    QelGameConstants::garageSource = EventValue;
    FireAnalyticsEvent::FireAnEvent();
}

}  // namespace tarnhill
