/*
 * Keeps handlers in lists by exact message type and delivers messages to them in order of
 * registration, at once or from a queue.
 */
#include "framework/core/messages/Messenger.h"

#include <algorithm>

namespace tarnhill::Vantrel {

// Without an owner the registration cannot become an orphan and stays until it is removed.
void Messenger::AddListener(std::type_index messageType, const Object* owner, MessageListenerDelegate handler) {
    listeners[messageType].push_back(
        std::make_shared<Listener>(Listener{owner, owner ? owner->GetLifetime() : Lifetime{}, std::move(handler)}));
}

void Messenger::RemoveListener(std::type_index messageType, const Object* owner) {
    const auto found = listeners.find(messageType);
    if (found == listeners.end()) return;
    auto& list = found->second;
    // Orphans are skipped because a new object may have a dead owner's address.
    const auto first =
        std::ranges::find_if(list, [owner](const auto& entry) { return entry->owner == owner && !entry->IsOrphan(); });
    // An emptied list stays in the map, so its type still counts as registered.
    if (first != list.end()) list.erase(first);
}

void Messenger::ProcessQueue() {
    while (!messageQueue.empty()) {
        // Taken off the queue before delivery, so handlers can add messages meanwhile.
        const std::unique_ptr<BaseMessage> message = std::move(messageQueue.front());
        messageQueue.pop_front();
        TriggerMessage(*message);
    }
}

bool Messenger::TriggerMessage(const BaseMessage& message) {
    const auto found = listeners.find(typeid(message));
    if (found == listeners.end()) return false;
    auto& list = found->second;
    std::erase_if(list, [](const auto& entry) { return entry->IsOrphan(); });
    // By position, because handlers add and remove registrations as they go.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // This copy keeps the handler alive if it removes its own registration while running.
        const std::shared_ptr<Listener> listener = list[i];
        const bool handled = !listener->IsOrphan() && listener->handler(message);
        if (handled && message.SendMode == BaseMessage::SendModeType::SendToFirst) break;
    }
    return true;
}

}  // namespace tarnhill::Vantrel
