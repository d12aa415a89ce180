#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace tarnhill {

struct PushMessage {
    std::vector<std::pair<std::string, std::string>> data;
    bool notificationOpened = false;  ///< The player opened the app by tapping it.
};

/// Push messages. Events arrive on a later frame, and only after `StartListening`.
class PushService {
public:
    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;

    virtual ~PushService() = default;

    virtual void StartListening() = 0;
};

}  // namespace tarnhill
