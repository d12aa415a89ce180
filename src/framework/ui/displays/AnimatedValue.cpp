/*
 * Holds new numbers back until an animation is ready for them, then writes them as text. In
 * AnimatedValue, Offer queues a value and ProcessQueuedMessages fires a trigger for the front one;
 * the animation then calls UpdateDisplay, which moves it from waiting to shown, and
 * UpdateCompleted, which starts the next. TimeRemaining has no queue: it compares the computed
 * seconds with the shown ones each frame, and starts no second animation until UpdateCompleted
 * clears updating.
 */
#include "framework/ui/displays/AnimatedValue.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "framework/core/LevelManager.h"

namespace tarnhill::Vantrel {

void ValueDisplay::FindText(const SceneObject& owner) {
    if (!Text) Text = owner.Require<tarnhill::Text>();
}

void ValueDisplay::Write(const FormatArg& value) const {
    if (!Text) return;
    Text->text = LocalisationKey.empty() ? FormatComposite("{0}", {value})
                                         : GlobalLocalisation::FormatTextOrKey(LocalisationKey, {value});
}

template <class T>
void AnimatedValue<T>::ShowFirst(const SceneObject& owner, T value) {
    FindText(owner);
    waiting = {value};
    UpdateDisplay();
}

template <class T>
void AnimatedValue<T>::Offer(T value) {
    // Outside Queued mode only the newest value waits: offers of 5, 7 and 9 during one animation
    // leave just 9, while Queued keeps all three in order.
    if (!Animator || UpdateMode != UpdateModeType::Queued) waiting.clear();
    if (waiting.empty() || waiting.back() != value) waiting.push_back(value);
    Animator ? ProcessQueuedMessages() : UpdateDisplay();
}

template <class T>
void AnimatedValue<T>::ProcessQueuedMessages() {
    if (animating && UpdateMode != UpdateModeType::Immediate) return;
    // No animation would ever take such a value off the queue.
    while (!waiting.empty() && waiting.front() == shown) waiting.pop_front();
    if (waiting.empty()) return;
    // The value stays at the front of the queue here, because UpdateDisplay takes it off when the
    // animation asks for it.
    Animator->SetTrigger(waiting.front() > shown ? "Increased" : "Decreased");
    animating = true;
}

template <class T>
void AnimatedValue<T>::UpdateDisplay() {
    if (waiting.empty()) return;
    shown = waiting.front();
    waiting.pop_front();
    RefreshDisplayedValue();
}

template <class T>
void AnimatedValue<T>::UpdateCompleted() {
    animating = false;
    ProcessQueuedMessages();
}

// The member bodies are in this source file, so another type for T needs its own instantiation
// here to link.
template class AnimatedValue<int>;
template class AnimatedValue<float>;

int TimeRemaining::Value() const {
    const int secondsRun = LevelManager::IsActive() ? static_cast<int>(LevelManager::Instance()->SecondsRunning()) : 0;
    // With a Limit of 60 and 75 seconds run, counting down gives 0 and counting up gives 60.
    return CounterMode == CounterModeType::Down ? std::max(Limit - secondsRun, 0) : std::min(secondsRun, Limit);
}

void TimeRemaining::OnStart() {
    FindText(Owner());
    const Level* level = GameManager::SelectedLevel();
    if (LimitFromLevelTimeTarget && level) Limit = static_cast<int>(level->TimeTarget);
    UpdateDisplay();
}

void TimeRemaining::OnFrame() {
    if (updating || Value() == shown) return;
    if (!UpdateSettings.Animator) return UpdateDisplay();
    updating = true;
    UpdateSettings.Animator->Play(Value() > shown ? "TotalScoreIncreased" : "TotalScoreDecreased");
}

void TimeRemaining::UpdateDisplay() {
    shown = Value();
    Write(shown);
}

}  // namespace tarnhill::Vantrel
