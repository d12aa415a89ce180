#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Strings.h"
#include "framework/core/messages/RunOnMessage.h"
#include "framework/ui/localisation/GlobalLocalisation.h"

namespace tarnhill {
class Animator;
class Text;
}  // namespace tarnhill

/// Numbers that animate when they change.

namespace tarnhill::Vantrel {

/// What happens to changes that arrive during an animation: `Immediate` restarts it, `Aggregated` shows the latest
/// afterwards, and `Queued` shows each in turn.
enum class UpdateModeType { Immediate, Aggregated, Queued };

/// A number in a text element. An animation calls `UpdateDisplay` when the new value should appear and
/// `UpdateCompleted` at its end.
class ValueDisplay {
public:
    Ref<tarnhill::Text> Text;     ///< By default the one on the same object.
    std::string LocalisationKey;  ///< Of an optional format, whose {0} is the value.

    virtual void UpdateDisplay() = 0;
    virtual void UpdateCompleted() = 0;

protected:
    virtual ~ValueDisplay() = default;
    void FindText(const SceneObject& owner);
    void Write(const FormatArg& value) const;
};

/// Takes in values and shows them, through the triggers "Increased" and "Decreased" when it has an animator.
/// `T` is int or float.
template <class T>
class AnimatedValue : public ValueDisplay {
public:
    Ref<tarnhill::Animator> Animator;
    UpdateModeType UpdateMode = UpdateModeType::Aggregated;

    void UpdateDisplay() override;
    void UpdateCompleted() override;
    void RefreshDisplayedValue() const { Write(shown); }

protected:
    void ShowFirst(const SceneObject& owner, T value);
    void Offer(T value);

private:
    void ProcessQueuedMessages();

    std::deque<T> waiting;
    T shown{};
    bool animating = false;
};

/// Shows the value that each message carries.
template <class T, class Message>
class ShowValueAnimatedMessaging : public RunOnMessage<Message>, public AnimatedValue<T> {
public:
    bool RunMethod(const Message& message) override {
        this->Offer(GetValueFromMessage(&message));
        return true;
    }

protected:
    /// Given no message, the source's present value.
    virtual T GetValueFromMessage(const Message* message) = 0;

    void OnStart() override {
        this->ShowFirst(this->Owner(), GetValueFromMessage(nullptr));
        GameManager::SafeAddListener<LocalisationChangedMessage>(this, [this](const LocalisationChangedMessage&) {
            this->RefreshDisplayedValue();
            return true;
        });
        RunOnMessage<Message>::OnStart();
    }
    void OnDestroy() override {
        GameManager::SafeRemoveListener<LocalisationChangedMessage>(this);
        RunOnMessage<Message>::OnDestroy();
    }
};

/// Shows a value that it asks for every frame.
template <class T>
class ShowValueAnimated : public Component, public AnimatedValue<T> {
protected:
    virtual T GetLatestValue() = 0;

    void OnStart() override {
        latest = GetLatestValue();
        this->ShowFirst(Owner(), latest);
    }
    void OnFrame() override {
        const T value = GetLatestValue();
        if (std::exchange(latest, value) != value) this->Offer(value);
    }

private:
    T latest{};
};

/// The whole seconds that the level has run, or has left.
class TimeRemaining : public Component, public ValueDisplay {
public:
    enum class CounterModeType { Up, Down };

    CounterModeType CounterMode = CounterModeType::Up;
    bool LimitFromLevelTimeTarget = false;
    int Limit = 0;  ///< Seconds.
    struct {
        /// Plays the states "TotalScoreIncreased" and "TotalScoreDecreased".
        Ref<tarnhill::Animator> Animator;
    } UpdateSettings;

    void UpdateDisplay() override;
    void UpdateCompleted() override { updating = false; }

private:
    void OnStart() override;
    void OnFrame() override;
    int Value() const;

    int shown = 0;
    bool updating = false;
};

}  // namespace tarnhill::Vantrel
