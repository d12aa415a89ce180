#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnhill {

/// A duration in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    std::int64_t ticks = 0;

    /// Stops at about 10,000 years either way (NaN is zero), so that a span made from any number, a damaged save's
    /// too, can be added to or taken from a date without overflowing.
    static TimeSpan FromSeconds(double seconds) {
        constexpr double kLimit = 10'000.0 * 366 * 86400 * kTicksPerSecond;
        const double ticks = seconds * kTicksPerSecond;
        return {static_cast<std::int64_t>(std::isnan(ticks) ? 0 : std::clamp(ticks, -kLimit, kLimit))};
    }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalHours() / 24; }
    /// The parts of "d.hh:mm:ss", cut towards zero.
    int Days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a wall clock, in ticks since 0001-01-01 00:00. It doesn't know its time zone.
struct DateTime {
    std::int64_t ticks = 0;

    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    static DateTime From(const Parts& parts);
    /// Reads ISO 8601 ("2026-03-01T14:05Z"; seconds, decimals and offset optional) and gives UTC. A text with
    /// no offset is local time. Nothing for a time that falls outside the years 1 to 9999 in UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Reads the culture-independent general form, "MM/dd/yyyy HH:mm:ss".
    static std::optional<DateTime> ParseGeneral(std::string_view text);

    /// True for the years 1 to 9999.
    bool IsValid() const;
    Parts Split() const;
    /// Midnight of the same day.
    DateTime Date() const;
    /// With seven decimals of the second; `utcOffset` is that of the clock which was read.
    std::string ToIso(TimeSpan utcOffset) const;
    std::string ToGeneral() const;

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

/// The device's wall clock.
namespace Calendar {

DateTime UtcNow();
/// Local time.
DateTime Now();
TimeSpan UtcOffset();
inline DateTime ToLocal(DateTime utc) { return utc + UtcOffset(); }
inline DateTime ToUtc(DateTime local) { return local - UtcOffset(); }
/// Replaces the device's clock for this launch with one that reads `utc` now and runs with the engine's real time.
void Set(DateTime utc, TimeSpan utcOffset = {});

}  // namespace Calendar
}  // namespace tarnhill
