/*
 * Turns dates into ticks and back, reads and writes them as text, and tells the current time. Both
 * parsers send their text through `Match` for its groups and `Checked` for its ranges before
 * `DateTime::From` counts the ticks, and both writers start from `Split`. The time comes from the
 * device until `Calendar::Set` fills `setClock`; from then on `UtcNow` and `UtcOffset` both answer
 * from there, and local time follows from the two.
 */
#include "engine/core/Calendar.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <regex>

#include "engine/core/Clock.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Strings.h"

namespace tarnhill {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
constexpr std::int64_t kDaysBefore1970 = 719162;
constexpr std::int64_t kDaysBeforeYear10000 = 3652059;
constexpr std::size_t kLongestDateText = 48;

struct SetClock {
    // What the clock read when the engine's real time was 0, so that adding the real time gives
    // the present.
    DateTime atLaunch;
    TimeSpan utcOffset;
};
PerLaunch<std::optional<SetClock>> setClock;

chrono::year_month_day DayOf(const DateTime::Parts& parts) {
    return chrono::year(parts.year) / parts.month / parts.day;
}

std::optional<DateTime> Checked(const DateTime::Parts& parts) {
    // The lower bound on the year is needed because chrono accepts year 0 and earlier, which would
    // give negative ticks.
    if (parts.year < 1 || !DayOf(parts).ok() || parts.hour > 23 || parts.minute > 59 || parts.second > 59)
        return std::nullopt;
    return DateTime::From(parts);
}

/// The groups of `pattern`; an optional group that is absent is empty.
std::optional<std::vector<std::string>> Match(std::string_view text, const std::regex& pattern) {
    const std::string trimmed = Trim(text);
    std::smatch groups;
    // The length is checked before the pattern runs, since the decimals of a second may otherwise
    // go on without limit.
    if (trimmed.size() > kLongestDateText || !std::regex_match(trimmed, groups, pattern)) return std::nullopt;
    return std::vector<std::string>(groups.begin() + 1, groups.end());
}

int Digits(const std::string& text) { return ParseInt(text).value_or(0); }

}  // namespace

// Expects parts that form a real date. 0001-01-01 is day -719162 to chrono and so comes out as 0
// ticks.
DateTime DateTime::From(const Parts& parts) {
    const std::int64_t days = chrono::sys_days(DayOf(parts)).time_since_epoch().count() + kDaysBefore1970;
    return {days * kTicksPerDay + (parts.hour * 3600 + parts.minute * 60 + parts.second) * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    static const std::regex kPattern(
        R"((\d{4})-(\d\d)-(\d\d)[T ](\d\d):(\d\d)(?::(\d\d)(?:\.(\d+))?)?(Z|([+-][01]\d):?([0-5]\d))?)");
    const auto groups = Match(text, kPattern);
    if (!groups) return std::nullopt;
    const std::vector<std::string>& g = *groups;
    auto reading = Checked({Digits(g[0]), Digits(g[1]), Digits(g[2]), Digits(g[3]), Digits(g[4]), Digits(g[5])});
    if (!reading) return std::nullopt;
    // Seven decimals are whole ticks: "5" is filled up to "5000000", half a second, and digits
    // past the seventh are cut off.
    reading->ticks += Digits((g[6] + "0000000").substr(0, 7));
    // The minutes take their sign from the hours' text, not from their number, so "-00:30" still
    // counts as -30. Subtracting the offset gives UTC: 10:00-05:30 is -330 minutes and becomes
    // 15:30.
    const DateTime utc =
        g[7].empty()
            ? Calendar::ToUtc(*reading)
            : *reading - TimeSpan::FromMinutes(Digits(g[8]) * 60 + (g[8].starts_with('-') ? -1 : 1) * Digits(g[9]));
    // An offset can move a reading out of the calendar ("0001-01-01T00:00+14:00"), and such a date would be stored
    // as a malformed text.
    return utc.IsValid() ? std::optional(utc) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) {
    static const std::regex kPattern(R"((\d\d?)/(\d\d?)/(\d{4}) (\d\d?):(\d\d):(\d\d))");
    const auto groups = Match(text, kPattern);
    if (!groups) return std::nullopt;
    const std::vector<std::string>& g = *groups;
    // The month stands first in this form, the year third.
    return Checked({Digits(g[2]), Digits(g[0]), Digits(g[1]), Digits(g[3]), Digits(g[4]), Digits(g[5])});
}

bool DateTime::IsValid() const { return ticks >= 0 && ticks < kDaysBeforeYear10000 * kTicksPerDay; }

DateTime::Parts DateTime::Split() const {
    // Needs ticks of 0 or more, as the division cuts towards zero and not down to the earlier day.
    const chrono::year_month_day day{chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBefore1970))};
    const TimeSpan time = *this - Date();
    return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())), time.Hours(), time.Minutes(),
            time.Seconds()};
}

DateTime DateTime::Date() const { return {ticks - ticks % kTicksPerDay}; }

std::string DateTime::ToIso(TimeSpan utcOffset) const {
    const Parts p = Split();
    // Hours and minutes of a negative offset are both negative, so the sign is written once, from
    // the ticks, and each part without it. The remainder of a second in ticks is exactly its seven
    // decimals.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", p.year, p.month, p.day, p.hour,
                       p.minute, p.second, ticks % TimeSpan::kTicksPerSecond, utcOffset.ticks < 0 ? '-' : '+',
                       std::abs(utcOffset.Hours()), std::abs(utcOffset.Minutes()));
}

std::string DateTime::ToGeneral() const {
    const Parts p = Split();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", p.month, p.day, p.year, p.hour, p.minute, p.second);
}

namespace Calendar {

DateTime UtcNow() {
    if (*setClock) return (*setClock)->atLaunch + TimeSpan::FromSeconds(Clock::Get().realTime);
    const auto sinceEpoch = chrono::duration_cast<chrono::microseconds>(chrono::system_clock::now().time_since_epoch());
    return {kDaysBefore1970 * kTicksPerDay + sinceEpoch.count() * 10};
}

DateTime Now() { return ToLocal(UtcNow()); }

TimeSpan UtcOffset() {
    if (*setClock) return (*setClock)->utcOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The offset in force at this moment, so it can change during a launch when daylight saving
    // begins or ends.
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

void Set(DateTime utc, TimeSpan utcOffset) {
    // With 12 seconds of real time gone, setting 09:00:00 stores 08:59:48, so `UtcNow` gives
    // 09:00:00 at once and 09:00:08 eight seconds later.
    setClock = SetClock{utc - TimeSpan::FromSeconds(Clock::Get().realTime), utcOffset};
}

}  // namespace Calendar
}  // namespace tarnhill
