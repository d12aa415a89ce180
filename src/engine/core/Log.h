#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace tarnhill {

/// `Error` is a fault of the game or its content and fails a playtest. Whatever a player, a network or a server can
/// cause is a `Warning`. `Debug` and `Info` lines are printed only in development mode.
enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view message);
/// Raised for every message, printed or not.
Event<LogLevel, const std::string&>& OnMessage();
void SetPrintLevel(LogLevel level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled as an error that names `where`.
void CurrentException(std::string_view where);

/// Runs a callback of game code so that an exception from it is logged and doesn't unwind the engine.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (...) {
        CurrentException(where);
    }
}

}  // namespace Log
}  // namespace tarnhill
