#include "engine/core/Log.h"

#include <algorithm>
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

/// The length of the UTF-8 sequence at the start of `text` that stands for a printable character, or 0.
std::size_t PrintableLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
    const unsigned lead = byte(0);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The second byte's range rules out overlong forms, surrogates and what lies past U+10FFFF.
    const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (lead < 0xC2 || lead > 0xF4 || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF) return 0;
    }
    return lead == 0xC2 && byte(1) < 0xA0 ? 0 : length;  // U+0080 to U+009F are controls too.
}

/// What a server or a file sent can reach a message. Its control characters and broken UTF-8 are shown as "\xNN",
/// so that a message stays one line that can't steer the terminal which shows it.
std::string Escaped(std::string_view message) {
    std::string text;
    while (!message.empty()) {
        const std::size_t length = PrintableLength(message);
        if (length > 0) {
            text += message.substr(0, length);
        } else {
            text += fmt::format("\\x{:02X}", static_cast<unsigned char>(message.front()));
        }
        message.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

}  // namespace

Event<LogLevel, const std::string&>& OnMessage() {
    static PerLaunch<Event<LogLevel, const std::string&>> event;
    return event;
}

void SetPrintLevel(LogLevel level) { printLevel = level; }

void Write(LogLevel level, std::string_view message) {
    const std::string text = Escaped(message);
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
