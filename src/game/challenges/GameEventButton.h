#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/challenges/GameEvent.h"

namespace tarnhill {

class Button;
class Image;
class Text;

/// Shows the current challenge of a cycle, pays its reward and moves on. It hides itself when the cycle is empty.
class GameEventButton : public Component {
public:
    Ref<Image> EventProgressbar;
    Ref<Button> ClaimButton, SkipButton;
    Ref<Text> EventName, Content, EventCountDownTimer, DelayCountDownTimer;
    Ref<SceneObject> EventCounterPanel, DelayCounterPanel, ProgressBarPanel;

    /// Starts the current challenge, passing over any that have expired.
    void Initialise();
    void ClaimEventReward();
    void SwitchToNextEvent();

    TimeSpan GetTimeRemainingToNextEvent() const { return NextEventStartTime - Calendar::UtcNow(); }
    bool isDelayCountdown() const;

protected:
    virtual std::shared_ptr<GameEvent> Current() const = 0;
    virtual std::shared_ptr<GameEvent> Next() const = 0;
    virtual void SelectNext() = 0;
    virtual int CycleLength() const = 0;
    /// Seconds between a challenge's expiry and the next one.
    virtual int Pause() const = 0;
    virtual std::string GoalText(const GameEvent& challenge, bool isNext) const = 0;
    virtual void UpdateImages() {}

private:
    void OnStart() override;
    void Describe(const GameEvent& challenge, bool isNext);
    void UpdateProgress();
    void UpdateButtons();
    void UpdateEventDisplay();

    std::shared_ptr<GameEvent> event;
    DateTime NextEventStartTime;
    bool isEventRewardClaimed = false;
};

class HourlyGameEventButton : public GameEventButton {
    std::shared_ptr<GameEvent> Current() const override;
    std::shared_ptr<GameEvent> Next() const override;
    void SelectNext() override;
    int CycleLength() const override;
    int Pause() const override;
    std::string GoalText(const GameEvent& challenge, bool isNext) const override;
};

class DailyGameEventButton : public GameEventButton {
    std::shared_ptr<GameEvent> Current() const override;
    std::shared_ptr<GameEvent> Next() const override;
    void SelectNext() override;
    int CycleLength() const override;
    int Pause() const override { return 0; }
    std::string GoalText(const GameEvent& challenge, bool isNext) const override;
};

}  // namespace tarnhill
