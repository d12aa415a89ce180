#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tarnhill {

/// Sends a fixed one-parameter event when the button on its object is tapped, and optionally when its screen starts.
class FireAnalyticsEvent : public Component {
public:
    std::string EventLabel;  ///< The event's name.
    std::string EventParameter;
    std::string EventValue;
    bool FireOnStart = false;

    virtual void FireAnEvent();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Also records `EventValue` as the place from which the garage was opened.
class FireGarageOpenEvent : public FireAnalyticsEvent {
public:
    void FireAnEvent() override;
};

}  // namespace tarnhill
