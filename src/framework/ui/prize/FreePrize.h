#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Calendar.h"
#include "framework/core/MinMax.h"
#include "framework/core/Singleton.h"
#include "framework/ui/buttons/OnButtonClick.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "framework/ui/state/RunOnState.h"

namespace tarnhill::Vantrel {

/// A prize of coins that comes round by the clock: a delay, then a countdown, then available until it is claimed.
class FreePrizeManager : public SingletonPersistant<FreePrizeManager> {
public:
    MinMax DelayRangeToNextCountdown{0, 0};  ///< Seconds.
    MinMax TimeRangeToNextPrize{600, 1800};  ///< Seconds.
    MinMax ValueRange{10, 20};               ///< Coins; the upper end is never drawn.
    bool SaveAcrossRestarts = false;
    AudioClipPtr PrizeDialogClosedAudioClip;
    Template ContentTemplate;
    std::shared_ptr<const AnimatorController> ContentAnimatorController;
    bool ContentShowsButtons = false;

    /// UTC.
    DateTime NextCountdownStart() const { return nextCountdownStart; }
    DateTime NextFreePrizeAvailable() const { return nextPrize; }
    int CurrentPrizeAmount() const { return prizeAmount; }
    /// Negative once the moment has passed.
    TimeSpan GetTimeToPrize() const { return nextPrize - Calendar::UtcNow(); }
    TimeSpan GetTimeToCountdown() const { return nextCountdownStart - Calendar::UtcNow(); }
    bool IsPrizeAvailable() const { return GetTimeToPrize().ticks <= 0; }
    bool IsCountingDown() const { return !IsPrizeAvailable() && GetTimeToCountdown().ticks <= 0; }
    bool IsShowingFreePrizeDialog() const { return dialog && dialog->IsShown(); }

    void StartNewCountdown();
    void MakePrizeAvailable();
    void SetCurrentPrizeAmount();
    /// Pays when the dialog closes. It doesn't ask whether the prize is available: offer it only then.
    void ShowFreePrizeDialog();
    void SaveState() override;

protected:
    void GameSetup() override;
    virtual void ShowFreePrizeDone(DialogInstance& closed);

private:
    DateTime nextCountdownStart;
    DateTime nextPrize;
    int prizeAmount = 0;
    Ref<DialogInstance> dialog;
};

/// Shows the object of the prize's present phase.
class EnableIfPrizeAvailable : public RunOnState {
public:
    Ref<SceneObject> PrizeAvailableObject;
    Ref<SceneObject> PrizeCountdownObject;
    Ref<SceneObject> DelayObject;

    void RunMethod() override;
};

/// Writes the time to the prize into the text element of its object.
class TimeToFreePrizeDisplay : public RunOnState {
public:
    void RunMethod() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

class OnButtonClickShowFreePrizeDialog : public OnButtonClick {
public:
    void OnClick() override { FreePrizeManager::Instance()->ShowFreePrizeDialog(); }
};

}  // namespace tarnhill::Vantrel
