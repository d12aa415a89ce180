#pragma once

#include <optional>
#include <string_view>

#include "engine/online/PushService.h"

namespace tarnhill {

/// Delivers the notification with which the app was opened, if there is one.
class LocalPush : public PushService {
public:
    LocalPush() = default;
    /// `notification` is a JSON object of the data entries; throws `std::runtime_error` for anything else.
    explicit LocalPush(std::string_view notification);

    void StartListening() override;

private:
    bool listening = false;
    std::optional<PushMessage> launchMessage;
};

}  // namespace tarnhill
