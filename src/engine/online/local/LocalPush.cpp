/*
 * Parses the opening notification into a message at construction, then raises a token and that
 * message, in this order, on a later frame once listening starts.
 */
#include "engine/online/local/LocalPush.h"

#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/online/local/ServiceLoop.h"

namespace tarnhill {

LocalPush::LocalPush(std::string_view notification) : launchMessage(PushMessage{.notificationOpened = true}) {
    const std::optional<Json> data = Json::Parse(notification);
    if (!data || !data->IsObject()) throw std::runtime_error("the notification must be a JSON object");
    for (const std::string& key : data->Keys()) launchMessage->data.emplace_back(key, (*data)[key].AsString());
}

void LocalPush::StartListening() {
    // Sets the flag as it tests it, so a second call delivers nothing twice.
    if (std::exchange(listening, true)) return;
    ServiceLoop::Later([this] {
        tokenReceived.Raise("local-device");
        if (launchMessage) messageReceived.Raise(*launchMessage);
    });
}

}  // namespace tarnhill
