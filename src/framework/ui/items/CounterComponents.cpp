/*
 * Connects counters of game items to the screen and to time. One component formats a counter into
 * text, one sets it at the start, and one changes it frame by frame. The first two fetch the
 * counter on each run, while the last keeps a pointer and renews it when its item changes.
 */
#include "framework/ui/items/CounterComponents.h"

#include "framework/core/GameManager.h"
#include "framework/core/LevelManager.h"

namespace tarnhill::Vantrel {

namespace {

// Both branches must list the same seven values in the same order, because a format refers to them
// by position.
FormatArgs ValuesOf(const Counter& counter) {
    const CounterConfiguration& range = counter.Configuration();
    if (counter.IsFloat()) {
        return {counter.FloatAmount(),          counter.FloatAmountBest(), counter.FloatAmountSaved(),
                counter.FloatAmountBestSaved(), range.FloatMinimum,        range.FloatMaximum,
                counter.GetAsPercent()};
    }
    return {counter.IntAmount(), counter.IntAmountBest(), counter.IntAmountSaved(), counter.IntAmountBestSaved(),
            range.IntMinimum,    range.IntMaximum,        counter.GetAsPercent()};
}

}  // namespace

void ShowGameItemCounter::OnEnable() {
    GameItemContextBaseSelectableTypeRunnableCounter::OnEnable();
    format = Text.GetValue();
    GameManager::SafeAddListener<LocalisationChangedMessage>(this, [this](const LocalisationChangedMessage&) {
        // The cached format has to be renewed before the redraw, or the text would be filled in
        // the old language.
        format = Text.GetValue();
        RunMethod(false);
        return true;
    });
}

void ShowGameItemCounter::OnDisable() {
    GameManager::SafeRemoveListener<LocalisationChangedMessage>(this);
    GameItemContextBaseSelectableTypeRunnableCounter::OnDisable();
}

void ShowGameItemCounter::RunMethod(bool /*isStart*/) {
    const Vantrel::Counter* counter = CounterReference();
    if (!counter) return;
    // Used when the format is empty: a float amount of 2.5 then shows as 2.50, an integer as it
    // is.
    const char* plain = counter->IsFloat() ? "{0:N2}" : "{0}";
    if (const auto filled = TryFormatComposite(format.empty() ? plain : format, ValuesOf(*counter))) {
        Owner().Require<tarnhill::Text>().text = *filled;
    }
}

void SetCounter::RunMethod(bool isStart) {
    Vantrel::Counter* counter = CounterReference();
    // Later runs are ignored, so that they do not overwrite what the counter has reached since.
    if (!isStart || !counter) return;
    if (UseDefaultAmount) return counter->Reset();
    counter->IsFloat() ? counter->Set(FloatAmount) : counter->Set(IntAmount);
}

void ChangeCounterOverTime::OnFrame() {
    if (OnlyWhenLevelRunning && !LevelManager::IsAnyLevelRunning()) return;
    if (Vantrel::GameItem* bound = GameItem(); bound != counterOwner) {
        counterOwner = bound;
        // The counter is looked up by name only when the bound item changes, and the old pointer
        // is dropped with its item.
        counter = bound ? bound->GetCounter(Counter) : nullptr;
    }
    if (!counterOwner || !counter) return;
    if (counter->IsFloat()) return counter->Increase(FloatAmount * Time::Delta());

    counterIncrease += static_cast<float>(IntAmount) * Time::Delta();
    // The sum must pass 1, not just reach it. With an amount of 4 and frames of 0.25 s, the first
    // frame gives 1 and no step; the second gives 2, takes one step and leaves 1. A negative
    // amount steps down in the same way.
    if (std::abs(counterIncrease) <= 1) return;
    const float step = Sign(counterIncrease);
    counter->Increase(static_cast<int>(step));
    counterIncrease -= step;
}

}  // namespace tarnhill::Vantrel
