/*
 * Works out the current time from an accepted time request plus the device's running clock, and
 * judges from it whether the gift interval has passed. OnStart launches the first request and a
 * one-second tick. An accepted answer goes through AcceptTime, which sets the shared `now` and the
 * offset that later ticks add to the device's clock. The availability check compares `now` with
 * the stored gift time, so it does nothing while `now` is unset.
 */
#include "game/gifts/RewardSystem.h"

#include "engine/core/Log.h"
#include "engine/net/Web.h"
#include "game/gifts/RewardInterface.h"
#include "game/state/DateMaster.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ServiceSettings.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {

void RewardSystem::OnCreate() { ClaimInstance(instance, *this); }

void RewardSystem::OnEnable() {
    onInitialize->Subscribe(this, [this](bool error, const std::string&) { OnInitialized(error); });
}

void RewardSystem::OnStart() {
    if (worldClockUrl.empty()) worldClockUrl = ServiceSettings::Address("worldClock");
    StartRoutine(InitializeTimer());
    Every(1, 1, [this] { UpdateNowTime(); });
}

// The clock -------------------------------------------------------------------------------------------------------

Routine RewardSystem::InitializeTimer() {
    co_await InitializeDate();
    if (!isErrorConnect) CheckifRewardsAvailable();
    onInitialize->Raise(isErrorConnect, errorMessage);
}

void RewardSystem::OnInitialized(bool error) {
    // `hours` comes from the check made just before the event is raised. If no gift was stored it
    // is still 0, but the check has then granted the gift already.
    if (!error && hours >= QelGameConstants::RewardInterval) SetIsRewardAvailable(true);
}

Routine RewardSystem::InitializeDate() {
    if (!useWorldClockApi) co_return AcceptTime(Calendar::Now());
    while (true) {
        const auto request = Web::Get(worldClockUrl);
        while (!request->IsDone()) co_await NextFrame();
        if (const auto time = request->Succeeded() ? ParseWorldClock(request->Body()) : std::nullopt) {
            co_return AcceptTime(*time);
        }
        // The count is a member, so later calls share it. With `maxRetries` at 4, four failures
        // are retried and the fifth gives up; a call after that gets a single request.
        if (connectrionRetries >= maxRetries) {
            isErrorConnect = true;
            errorMessage = request->Succeeded() ? "unreadable answer" : request->Error();
            co_return Log::Warning("Error Loading World Clock:{}", errorMessage);
        }
        Log::Warning("Error Loading World Clock. Retrying connection {}", ++connectrionRetries);
    }
}

void RewardSystem::AcceptTime(DateTime local) {
    now = local;
    // With the world clock at 12:00 and the device at 15:00 the offset is -3 hours, so a later
    // device reading of 15:10 gives 12:10.
    GlobalTimeOffset = now - Calendar::Now();
    isInitialized = true;
}

void RewardSystem::UpdateNowTime() {
    // The flag is set before the request starts, so ticks that arrive while it runs don't start
    // another.
    if (std::exchange(isActualTimeSet, true)) {
        now = Calendar::Now() + GlobalTimeOffset;
    } else {
        StartRoutine(InitializeDate());
    }
}

void RewardSystem::SetInForeground(bool foreground) {
    if (foreground) return UpdateNowTime();
    // The device's clock may be changed while the app is away, so the next update asks for the
    // time again.
    isActualTimeSet = false;
}

// The gift --------------------------------------------------------------------------------------------------------

void RewardSystem::SetIsRewardAvailable(bool available) {
    if (available && RewardInterface::instance) RewardInterface::SetIsRewardsUnlockablebyVideo(true);
    _rewardAvailable = available;
}

// The stored time is converted from UTC because `now` is local. If it can't be parsed,
// `lastRewardTime` keeps its old value.
bool RewardSystem::ReadLastRewardTime() {
    const std::optional<DateTime> utc = DateTime::ParseIso(Stored::Read(LAST_REWARD_TIME, ""));
    if (utc) lastRewardTime = Calendar::ToLocal(*utc);
    return utc.has_value();
}

void RewardSystem::CheckifRewardsAvailable() {
    // Until the first clock step `now` holds the earliest date, against which any stored gift reads as long past: a
    // check made then would hand out a gift on every launch.
    if (!IsNowKnown()) return;
    if (!ReadLastRewardTime()) return SetIsRewardAvailable(true);
    hours = static_cast<float>(std::abs((now - lastRewardTime).TotalHours()));
    SetIsRewardAvailable(hours >= QelGameConstants::RewardInterval);
}

// An unknown time or a missing gift counts as the full interval. With an interval of 8 hours and a
// gift 3 hours ago, 5 hours remain.
TimeSpan RewardSystem::GetRemainingTime() {
    const TimeSpan interval = TimeSpan::FromHours(*QelGameConstants::RewardInterval);
    return IsNowKnown() && ReadLastRewardTime() ? interval - (now - lastRewardTime) : interval;
}

void RewardSystem::ResetTimer() {
    StartRoutine(InitializeDate());
    Stored::Write(LAST_REWARD_TIME, now.ToIso(Calendar::UtcOffset()));
    Stored::Save();
    isRewardAvailablebyVideo = false;
}

std::string FormatCountdown(TimeSpan remaining) {
    // Five seconds past the end shows as 00:00:00, not as a negative time.
    const TimeSpan shown = std::max(remaining, TimeSpan{});
    return fmt::format("{:02}:{:02}:{:02}", shown.Hours(), shown.Minutes(), shown.Seconds());
}

}  // namespace tarnhill
