/*
 * Records bus traffic that callers report through MessageLogHandler and keeps running totals for
 * each message type. An entry is counted, stored and then announced through LogEntryAdded.
 */
#include "framework/core/messages/MessageLog.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"

namespace tarnhill::Vantrel {

std::shared_ptr<MessageLog> MessageLog::Create() {
    auto log = Resources::Load<MessageLog>("MessageLog");
    if (!log) return std::make_shared<MessageLog>();
    // The totals are rebuilt from the entries, so old ones must go first or they would be counted
    // twice.
    log->Statistics.clear();
    for (const MessageLogEntry& entry : log->LogEntries) log->UpdateStatistics(entry);
    return log;
}

void MessageLog::AddLogEntry(MessageLogEntry entry) {
    // Must come before the move, which may empty the entry's strings.
    UpdateStatistics(entry);
    LogEntries.push_back(std::move(entry));
    LogEntryAdded.Raise();
}

void MessageLog::UpdateStatistics(const MessageLogEntry& entry) {
    MessageStatistics& statistics = Statistics[entry.MessageType];
    if (entry.Type == LogEntryType::Send) {
        ++statistics.MessageCount;
    } else {
        // Two AddListener entries and one RemoveListener entry leave a count of 1.
        statistics.HandlerCount += entry.Type == LogEntryType::AddListener ? 1 : -1;
    }
}

void MessageLogHandler::AddLogEntry(LogEntryType type, std::string messageType, std::string contents,
                                    std::string message, std::experimental::source_location caller) {
    if (!*MessageLog) return;
    (*MessageLog)
        ->AddLogEntry({type, Calendar::Now(), std::move(messageType), std::move(contents), std::move(message),
                       fmt::format("{}:{} {}", caller.file_name(), caller.line(), caller.function_name())});
}

}  // namespace tarnhill::Vantrel
