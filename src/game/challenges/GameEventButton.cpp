/*
 * Drives the widget of one challenge cycle. `Initialise` starts the current challenge and fills
 * the texts; a repeating refresh then switches the panels between progress, claim and the pause
 * before the next challenge. Claiming, skipping and the end of a pause all go through
 * `SwitchToNextEvent`, which moves the manager's index and initialises again. The hourly and daily
 * classes only tell which cycle to read, how long it pauses and how the goal is worded.
 */
#include "game/challenges/GameEventButton.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/challenges/GameEventsManager.h"
#include "game/gifts/RewardSystem.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {
namespace {

namespace Texts = Vantrel::GlobalLocalisation;

GameEventsManager& Challenges() { return *GameEventsManager::instance; }

/// A type that has no text of the asked wording uses its hourly one.
std::string FormatGoal(const GameEvent& challenge, const std::string& wording, const std::string& car = {}) {
    // Distance is turned back from hundredths for display: 250 reads as 2.5.
    const FormatArg target = challenge.eventType == GameEventType::Distance
                                 ? FormatArg(static_cast<float>(challenge.valueToCheck) / GameEvent::kDistanceScale)
                                 : FormatArg(challenge.valueToCheck);
    const FormatArgs args{target, challenge.rewardValue,
                          Texts::FormatTextOrKey("Challenge." + NameOf(challenge.rewardType), {challenge.rewardValue}),
                          car};
    // A "DailyNext" wording for keys is sought as "Challenge.Keys.DailyNext", then as
    // "Challenge.Keys.Hourly".
    const std::string prefix = "Challenge." + NameOf(challenge.eventType) + ".";
    return Texts::FormatText(prefix + (Texts::Exists(prefix + wording) ? wording : "Hourly"), args)
        .value_or("error in event type");
}

}  // namespace

void GameEventButton::OnStart() {
    Initialise();
    Every(0.1f, 0.5f, [this] { UpdateEventDisplay(); });
    ClaimButton->onClick.Subscribe(this, [this] { ClaimEventReward(); });
    SkipButton->onClick.Subscribe(this, [this] { SwitchToNextEvent(); });
    // A rebuild makes new challenge objects. Without this the button would go on showing the old
    // one, which its shared pointer keeps alive and which no longer receives reports.
    Challenges().ListsRebuilt.Subscribe(this, [this] { Initialise(); });
}

void GameEventButton::Initialise() {
    // Passes over expired challenges until one still has time. When the index wraps to 0, the
    // manager clears the stored states, so the next start is a fresh one. The limit of one full
    // cycle keeps the loop finite in any case.
    for (int passedOver = 0; (event = Current()); ++passedOver) {
        event->StartEvent();
        if (!event->isEventExpired() || passedOver == CycleLength()) break;
        SelectNext();
    }
    Owner().SetActive(event != nullptr);
    if (!event) return;
    Describe(*event, false);
    // A finish at 12:00 with a pause of 300 seconds puts the next start at 12:05.
    NextEventStartTime = event->EventFinishTime + TimeSpan::FromSeconds(Pause());
    isEventRewardClaimed = false;
    UpdateProgress();
    UpdateImages();
    UpdateEventDisplay();
}

void GameEventButton::Describe(const GameEvent& challenge, bool isNext) {
    EventName->text = Texts::FormatText("Challenge." + NameOf(challenge.eventType) + ".Name")
                          .value_or(NameOf(challenge.eventType) + " Event");
    Content->text = GoalText(challenge, isNext);
}

void GameEventButton::UpdateProgress() { EventProgressbar->fillAmount = event->EventProgress(); }

void GameEventButton::UpdateButtons() {
    // Skipping needs a running challenge, but claiming looks at completion alone, so the claim
    // button doesn't vanish when the time runs out on a challenge that has been met.
    SkipButton->Owner().SetActive(event->isEventRunning());
    ClaimButton->Owner().SetActive(event->isEventCompleted());
}

bool GameEventButton::isDelayCountdown() const {
    return (event->isEventExpired() || isEventRewardClaimed) && GetTimeRemainingToNextEvent().ticks > 0;
}

void GameEventButton::UpdateEventDisplay() {
    if (!event) return;
    UpdateButtons();
    UpdateProgress();
    const bool running = event->isEventRunning();
    ProgressBarPanel->SetActive(running);
    EventCounterPanel->SetActive(running);
    if (running) EventCountDownTimer->text = FormatCountdown(event->GetTimeRemaining());

    DelayCounterPanel->SetActive(isDelayCountdown());
    // During the pause the texts already announce the next challenge. In a cycle of one that is
    // the same challenge again.
    Describe(isDelayCountdown() ? *Next() : *event, isDelayCountdown());
    if (!isDelayCountdown()) return;
    DelayCountDownTimer->text = FormatCountdown(GetTimeRemainingToNextEvent());
    // A little over one refresh, so that a late one can't jump past the end.
    if (GetTimeRemainingToNextEvent().TotalSeconds() < 0.6) SwitchToNextEvent();
}

void GameEventButton::ClaimEventReward() {
    // The exchange stands last, so the flag is set only when there is a reward to pay, and a
    // second call before the switch finds it set and pays nothing.
    if (!event || !event->isEventCompleted() || std::exchange(isEventRewardClaimed, true)) return;
    if (event->rewardType == GameEventRewardType::KEYS) {
        ScoreManager::UpdateKeysBalance(event->rewardValue);
        QelGameConstants::TotalKeysEarned += event->rewardValue;
    } else {
        ScoreManager::UpdateCoinBalance(event->rewardValue);
    }
    // Clearing comes before the switch: otherwise the challenge would resume with its met progress
    // when its turn came again, and could be claimed once more.
    event->ClearEventState();
    SwitchToNextEvent();
}

void GameEventButton::SwitchToNextEvent() {
    // The index has to move first, because `Initialise` reads the current challenge.
    SelectNext();
    Initialise();
}

std::shared_ptr<GameEvent> HourlyGameEventButton::Current() const { return Challenges().currentHourlyEvent(); }
std::shared_ptr<GameEvent> HourlyGameEventButton::Next() const { return Challenges().NextHourlyEvent(); }
void HourlyGameEventButton::SelectNext() { Challenges().SelectNextHourlyEvent(); }
int HourlyGameEventButton::CycleLength() const { return static_cast<int>(Challenges().HourlyEventList.size()); }
int HourlyGameEventButton::Pause() const { return Challenges().hourlyEvents_Delay; }
std::string HourlyGameEventButton::GoalText(const GameEvent& challenge, bool) const {
    return FormatGoal(challenge, "Hourly");
}

std::shared_ptr<GameEvent> DailyGameEventButton::Current() const { return Challenges().currentDailyEvent(); }
std::shared_ptr<GameEvent> DailyGameEventButton::Next() const { return Challenges().NextDailyEvent(); }
void DailyGameEventButton::SelectNext() { Challenges().SelectNextDailyEvent(); }
int DailyGameEventButton::CycleLength() const { return static_cast<int>(Challenges().DailyEventList.size()); }

std::string DailyGameEventButton::GoalText(const GameEvent& challenge, bool isNext) const {
    _DynamicCarProperties car;
    // The cast holds because this class's `Current` and `Next` both come from the daily list.
    car._CarName = static_cast<const DailyVehicleGameEvent&>(challenge).vehicleToCheck;
    return FormatGoal(challenge, isNext ? "DailyNext" : "Daily", car.DisplayName());
}

}  // namespace tarnhill
