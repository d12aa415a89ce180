#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace tarnhill {

/// A list of handlers, called in the order in which they subscribed. A handler may subscribe, unsubscribe or
/// destroy the event itself; one added during a raise first hears the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// The subscription ends with `owner`; with no owner it lasts as long as the event.
    void Subscribe(const Object* owner, Handler handler) {
        std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
        entries.push_back(
            std::make_shared<Entry>(Entry{owner, owner ? owner->GetLifetime() : Lifetime{}, std::move(handler)}));
    }
    void Subscribe(Handler handler) { Subscribe(nullptr, std::move(handler)); }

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

        bool IsLive() const { return !ended && (!owner || ownerLifetime.IsAlive()); }
    };
    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace tarnhill
