#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/messages/BaseMessage.h"

namespace tarnhill::Vantrel {

/// The message bus. A handler answers whether it handled the message; it belongs to an owner and ends with it.
class Messenger : public Object {
public:
    using MessageListenerDelegate = std::function<bool(const BaseMessage&)>;

    void AddListener(std::type_index messageType, const Object* owner, MessageListenerDelegate handler);
    template <class T>
    void AddListener(const Object* owner, std::function<bool(const T&)> handler) {
        AddListener(typeid(T), owner, [handler = std::move(handler)](const BaseMessage& message) {
            return handler(static_cast<const T&>(message));
        });
    }

    /// Removes the owner's first registration for the type, if it has one.
    void RemoveListener(std::type_index messageType, const Object* owner);
    template <class T>
    void RemoveListener(const Object* owner) {
        RemoveListener(typeid(T), owner);
    }

    /// False when the message was dropped, because no handler was ever registered for its type.
    template <std::derived_from<BaseMessage> T>
    bool QueueMessage(T message) {
        if (!listeners.contains(typeid(T))) return false;
        messageQueue.push_back(std::make_unique<T>(std::move(message)));
        return true;
    }
    /// Delivers the queue in order, with whatever the handlers add to it.
    void ProcessQueue();
    /// Delivers one message at once. False when no handler was ever registered for its type.
    bool TriggerMessage(const BaseMessage& message);

private:
    struct Listener {
        const Object* owner;
        Lifetime ownerLifetime;
        MessageListenerDelegate handler;

        bool IsOrphan() const { return owner && !ownerLifetime.IsAlive(); }
    };

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Listener>>> listeners;
    std::deque<std::unique_ptr<BaseMessage>> messageQueue;
};

}  // namespace tarnhill::Vantrel
