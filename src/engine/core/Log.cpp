#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Assets.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/World.h"

namespace tarnhill::Log {
namespace {

PerLaunch<LogLevel> printLevel{LogLevel::Warning};

const char* Label(LogLevel level) {
    static constexpr const char* kLabels[] = {"debug", "info", "warning", "error"};
    return kLabels[static_cast<int>(level)];
}

}  // namespace

Event<LogLevel, const std::string&>& OnMessage() {
    static PerLaunch<Event<LogLevel, const std::string&>> event;
    return event;
}

void SetPrintLevel(LogLevel level) { printLevel = level; }

void Write(LogLevel level, std::string_view message) {
    const std::string text(message);
    if (level >= *printLevel) std::fprintf(stderr, "%s: %s\n", Label(level), text.c_str());

    // A listener that logs, or fails, isn't told of its own lines.
    static bool announcing = false;
    if (announcing) return;
    announcing = true;
    Guarded("a log listener", [&] { OnMessage().Raise(level, text); });
    announcing = false;
}

void CurrentException(std::string_view where) {
    try {
        throw;
    } catch (const AssetError& error) {
        if (World* world = World::Find()) return world->Abandon(std::current_exception());
        Error("{}", error.what());
    } catch (const std::exception& error) {
        Error("{}: {}", where, error.what());
    } catch (...) {
        Error("{}: unknown exception", where);
    }
}

}  // namespace tarnhill::Log
