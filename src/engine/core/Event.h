#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"

namespace tarnhill {

/// A list of handlers, called in the order in which they subscribed. A handler may subscribe, unsubscribe or
/// destroy the event itself; one added during a raise first hears the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// The subscription ends with `owner`, which should be whatever the handler reaches through its captures, so
    /// that it never runs after they are gone.
    void Subscribe(const Object* owner, Handler handler) {
        if (!owner) throw std::invalid_argument("a subscription needs an owner");
        std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
        entries.push_back(std::make_shared<Entry>(Entry{owner, owner->GetLifetime(), std::move(handler)}));
    }
    void Subscribe(std::nullptr_t, Handler) = delete;

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Object* owner) {
        for (auto& entry : entries) entry->ended |= entry->owner == owner;
    }
    void Clear() {
        for (auto& entry : entries) entry->ended = true;
    }
    bool HasSubscribers() const {
        for (auto& entry : entries) {
            if (entry->IsLive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        for (const auto& entry : std::vector(entries)) {
            if (entry->IsLive()) entry->handler(args...);
        }
    }

private:
    struct Entry {
        const Object* owner;
        Lifetime ownerLifetime;
        Handler handler;
        bool ended = false;

        bool IsLive() const { return !ended && ownerLifetime.IsAlive(); }
    };
    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace tarnhill
