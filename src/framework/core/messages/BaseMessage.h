#pragma once

#include <string>

namespace tarnhill::Vantrel {

/// The base of everything sent through a `Messenger`. Handlers are found by the message's exact class.
struct BaseMessage {
    enum class SendModeType { SendToAll, SendToFirst };

    SendModeType SendMode = SendModeType::SendToAll;

    virtual ~BaseMessage() = default;
    /// The name of the message's class, without its namespace.
    std::string Name() const;
    /// One line for the message log.
    virtual std::string ToString() const { return Name(); }
};

/// Queued by `GameManager` every frame.
struct UpdateMessage : BaseMessage {};

struct DummyMessage : BaseMessage {};

}  // namespace tarnhill::Vantrel
