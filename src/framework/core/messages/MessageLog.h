#pragma once

#include <experimental/source_location>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill::Vantrel {

enum class LogEntryType { AddListener, RemoveListener, Send };

struct MessageLogEntry {
    LogEntryType Type = LogEntryType::Send;
    DateTime Time;
    std::string MessageType;
    std::string Contents;
    std::string Message;
    std::string StackTrace;  ///< The file, line and function that made the entry.
};

struct MessageStatistics {
    int MessageCount = 0;
    int HandlerCount = 0;
};

/// A diagnostic record of traffic on the bus. The bus adds no entries itself.
class MessageLog {
public:
    std::vector<MessageLogEntry> LogEntries;
    std::map<std::string, MessageStatistics> Statistics;
    bool ClearOnPlay = true;
    Event<> LogEntryAdded;

    /// The log registered as the resource "MessageLog", or a new one.
    static std::shared_ptr<MessageLog> Create();

    void AddLogEntry(MessageLogEntry entry);
    void UpdateStatistics(const MessageLogEntry& entry);
    /// Keeps the statistics.
    void Clear() { LogEntries.clear(); }
};

struct MessageLogHandler {
    /// The log in use, if any.
    static inline PerLaunch<std::shared_ptr<Vantrel::MessageLog>> MessageLog;

    static void AddLogEntry(LogEntryType type, std::string messageType, std::string contents = {},
                            std::string message = {},
                            std::experimental::source_location caller = std::experimental::source_location::current());
};

}  // namespace tarnhill::Vantrel
