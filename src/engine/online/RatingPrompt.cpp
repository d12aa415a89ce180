/*
 * Decides from stored preferences whether to show the rating alert, and handles its answer. Launch
 * count, due time and rating must all allow it.
 */
#include "engine/online/RatingPrompt.h"

#include "engine/core/Calendar.h"
#include "engine/core/Math.h"
#include "engine/core/PerLaunch.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"

namespace tarnhill {
namespace {

constexpr const char* kLaunchesKey = "service.rating.launches";
constexpr const char* kDueKey = "service.rating.due";
constexpr const char* kRatedKey = "service.rating.done";
constexpr const char* kRateButton = "Rate now";

PerLaunch<bool> launchCounted;
/// Owns the wait for the alert's answer.
PerLaunch<Object> listener;

void PostponeBy(double hours) {
    Prefs::SetString(kDueKey, (Calendar::UtcNow() + TimeSpan::FromHours(hours)).ToGeneral());
    Prefs::Save();
}

}  // namespace

void AskForRating(const RatingPrompt& prompt) {
    // Repeated calls within one launch count once.
    if (!std::exchange(*launchCounted, true)) Prefs::SetInt(kLaunchesKey, AddSaturated(Prefs::GetInt(kLaunchesKey), 1));
    const std::optional<DateTime> due = DateTime::ParseGeneral(Prefs::GetString(kDueKey));
    // A missing or unreadable date starts the first wait, so this call never shows the alert, even
    // with a wait of 0 hours.
    if (!due) return PostponeBy(prompt.hoursUntilFirstPrompt);
    if (Prefs::HasKey(kRatedKey) || Calendar::UtcNow() < *due ||
        Prefs::GetInt(kLaunchesKey) < prompt.launchesUntilPrompt)
        return;

    // Postponed before the alert appears, so leaving the app without answering also counts as
    // being asked.
    PostponeBy(prompt.hoursBetweenPrompts);
    Device::OnAlertButton().Subscribe(&*listener, [page = prompt.storePage](const std::string& button) {
        Device::OnAlertButton().Unsubscribe(&*listener);
        // Only a store page that opened counts as rated; otherwise the prompt returns when next
        // due.
        if (button == kRateButton && Device::OpenLink(page)) Prefs::SetInt(kRatedKey, 1);
    });
    Device::ShowAlert({prompt.title, prompt.message, {kRateButton, "Later"}});
}

}  // namespace tarnhill
