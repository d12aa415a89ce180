#pragma once

#include <optional>
#include <string>

#include "engine/core/Calendar.h"
#include "engine/core/Component.h"

namespace tarnhill {

/// Local date-times in the preference store: the UTC ticks with the top bit set, as decimal text.
namespace StoredDate {

inline constexpr const char* kFirstLaunch = "DateString";
inline constexpr const char* kLastPlayDay = "lastSavedDateString";

std::string Encode(DateTime local);
/// Nothing when the key is missing or unreadable.
std::optional<DateTime> Read(const char* key);

}  // namespace StoredDate

/// Knows the date of the first launch and of the last play day. Kept across scene loads.
class DateMaster : public Component {
public:
    static inline Ref<DateMaster> instance;

    DateTime currentDate;  ///< Local now.
    DateTime oldDate;      ///< The first launch.

    /// Days since the install, counted from 1.
    double returnDays() const;
    /// Whole days from the last play day to today; 0 when none is stored.
    double ConsecutiveDays() const;

    /// `returnDays` for analytics; 1 while there is no date service.
    static int DaysSinceInstall();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { currentDate = Calendar::Now(); }
};

/// A date service that asks the world-clock service for the time, and falls back on the device's clock.
class DateMaster_ : public Component {
public:
    static inline Ref<DateMaster_> instance;

    DateTime currentDate;
    DateTime oldDate;
    bool useWorldClockApi = true;
    std::string worldClockUrl;  ///< Empty for that of the service settings.
    int connectrionRetries = 0;
    int maxRetries = 3;
    bool isErrorConnect = false;
    std::string errorMessage;
    bool isInitialized = false;

    double returnDays() const;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine RequestWorldClock();
    void AcceptWorldClock(DateTime local);
};

/// The local time in a world-clock answer, which has whole minutes only; nothing when it is unreadable.
std::optional<DateTime> ParseWorldClock(std::string_view answer);

}  // namespace tarnhill
