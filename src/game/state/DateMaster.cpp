/*
 * Keeps dates as text in the preference store and runs two date components on top of them. Both
 * take the first launch from the same stored key, so whichever starts first on a new install sets
 * it for both. One follows the device's clock every frame; the other sets its date once, from a
 * web answer or, after failed retries, from the device.
 */
#include "game/state/DateMaster.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Web.h"
#include "game/state/ServiceSettings.h"
#include "game/state/Setting.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

// As the sign bit of a 64-bit integer, this mark makes the stored decimal text negative.
constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

/// The date of the first launch, which becomes `now` when none is stored. One that can't be read is replaced the same
/// way: kept, it would stop the date service at every launch from then on, with no way for the player to repair it.
DateTime FirstLaunch(DateTime now) {
    if (const auto stored = StoredDate::Read(StoredDate::kFirstLaunch)) return *stored;
    Stored::Write(StoredDate::kFirstLaunch, StoredDate::Encode(now));
    return now;
}

}  // namespace

std::string StoredDate::Encode(DateTime local) {
    const auto ticks = static_cast<std::uint64_t>(Calendar::ToUtc(local).ticks);
    return std::to_string(static_cast<std::int64_t>((ticks & kTicksMask) | kLocalMark));
}

std::optional<DateTime> StoredDate::Read(const char* key) {
    const std::optional<std::int64_t> stored = ParseInt64(Stored::Read(key, ""));
    if (!stored) return std::nullopt;
    // The mask removes the mark before the ticks are used. Since the store holds UTC, a change of
    // time zone keeps the instant but shifts the local time that is read back.
    const DateTime local = Calendar::ToLocal({static_cast<std::int64_t>(*stored & kTicksMask)});
    return local.IsValid() ? std::optional(local) : std::nullopt;
}

std::optional<DateTime> ParseWorldClock(std::string_view answer) {
    const std::optional<Json> record = Json::Parse(answer);
    const auto utc = record ? DateTime::ParseIso((*record)["currentDateTime"].AsString()) : std::nullopt;
    return utc ? std::optional(Calendar::ToLocal(*utc)) : std::nullopt;
}

void DateMaster::OnCreate() { ClaimInstance(instance, *this); }

void DateMaster::OnStart() {
    currentDate = Calendar::Now();
    oldDate = FirstLaunch(currentDate);
}

double DateMaster::returnDays() const {
    // Adding 1 makes the launch day itself day 1.
    const int days = (currentDate - oldDate).Days() + 1;
    Log::Debug("Return Days : {}", days);
    return days;
}

double DateMaster::ConsecutiveDays() const {
    const DateTime today = Calendar::Now().Date();
    // Rounding keeps a day whole across a change of the clocks.
    return std::round((today - StoredDate::Read(StoredDate::kLastPlayDay).value_or(today)).TotalDays());
}

int DateMaster::DaysSinceInstall() { return instance ? static_cast<int>(instance->returnDays()) : 1; }

void DateMaster_::OnCreate() { ClaimInstance(instance, *this); }

void DateMaster_::OnStart() {
    if (useWorldClockApi) {
        StartRoutine(RequestWorldClock());
    } else {
        currentDate = Calendar::Now();
        oldDate = FirstLaunch(currentDate);
    }
}

// The fraction is cut after adding 1, so 2.5 elapsed days give 3.
double DateMaster_::returnDays() const { return std::trunc((currentDate - oldDate).TotalDays() + 1); }

// Sends one request at a time and waits for it across frames. The first try isn't counted as a
// retry, so `maxRetries` of 3 allows four requests.
Routine DateMaster_::RequestWorldClock() {
    if (worldClockUrl.empty()) worldClockUrl = ServiceSettings::Address("worldClock");
    while (true) {
        const auto request = Web::Get(worldClockUrl);
        while (!request->IsDone()) co_await NextFrame();
        // An answer that arrives but can't be parsed counts as a failed try, just like a failed
        // request.
        if (const auto now = request->Succeeded() ? ParseWorldClock(request->Body()) : std::nullopt) {
            AcceptWorldClock(*now);
            co_return;
        }
        if (connectrionRetries >= maxRetries) {
            isErrorConnect = true;
            errorMessage = request->Succeeded() ? "unreadable answer" : request->Error();
            Log::Warning("Error Loading World Clock:{}", errorMessage);
            // The fallback still fills both dates, but leaves `isInitialized` false, which tells
            // it apart from an accepted web time.
            currentDate = Calendar::Now();
            oldDate = FirstLaunch(currentDate);
            co_return;
        }
        Log::Warning("Error Loading World Clock. Retrying connection {}", ++connectrionRetries);
    }
}

void DateMaster_::AcceptWorldClock(DateTime local) {
    // The answer has no seconds, so the device's are added: 14:05 with a device second of 42
    // becomes 14:05:42.
    currentDate = local + TimeSpan::FromSeconds(Calendar::Now().Split().second);
    const DateTime::Parts now = currentDate.Split();
    Log::Debug("World Clock Time: {:04}/{:02}/{:02} {:02}:{:02}:{:02} currentDate {}", now.year, now.month, now.day,
               now.hour, now.minute, now.second, currentDate.ToGeneral());
    isInitialized = true;
    oldDate = FirstLaunch(currentDate);
    Log::Debug("oldDate: {}", oldDate.ToGeneral());
    Log::Debug("Difference: {:.2f} days", (currentDate - oldDate).TotalDays());
}

}  // namespace tarnhill
