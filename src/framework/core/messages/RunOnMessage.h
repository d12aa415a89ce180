#pragma once

#include "engine/core/Component.h"
#include "framework/core/GameManager.h"
#include "framework/core/ObjectHelper.h"

namespace tarnhill::Vantrel {

/// Between which two moments of its life a component listens.
enum class SubscribeTypeOptions { CreateDestroy, FirstFrameDestroy, EnableDisable };

template <class Message>
class MessageHandler {
public:
    /// Answers whether the message was handled.
    virtual bool RunMethod(const Message& message) = 0;

protected:
    ~MessageHandler() = default;
};

/// A component that hands every message of the given types to its `RunMethod`. It hears nothing if no `GameManager`
/// exists at the moment it subscribes.
template <class... Messages>
class RunOnMessage : public Component, public MessageHandler<Messages>... {
public:
    using MessageHandler<Messages>::RunMethod...;

    explicit RunOnMessage(SubscribeTypeOptions subscribeType = SubscribeTypeOptions::EnableDisable)
        : SubscribeType(subscribeType) {}

    SubscribeTypeOptions SubscribeType;

protected:
    void OnCreate() override { SubscribeIf(SubscribeTypeOptions::CreateDestroy); }
    void OnStart() override { SubscribeIf(SubscribeTypeOptions::FirstFrameDestroy); }
    void OnEnable() override { SubscribeIf(SubscribeTypeOptions::EnableDisable); }
    void OnDisable() override {
        if (SubscribeType == SubscribeTypeOptions::EnableDisable) Unsubscribe();
    }
    void OnDestroy() override { Unsubscribe(); }

private:
    void SubscribeIf(SubscribeTypeOptions moment) {
        if (SubscribeType != moment) return;
        (GameManager::SafeAddListener<Messages>(this, [this](const Messages& message) { return RunMethod(message); }),
         ...);
    }
    void Unsubscribe() { (GameManager::SafeRemoveListener<Messages>(this), ...); }
};

/// Shows one of two objects according to what the last message said.
template <class Message>
class EnableDisableObjectMessaging : public RunOnMessage<Message> {
public:
    Ref<SceneObject> ConditionMetObject;
    Ref<SceneObject> ConditionNotMetObject;

    bool RunMethod(const Message& message) override {
        ObjectHelper::ShowEither(IsConditionMet(message), ConditionMetObject, ConditionNotMetObject);
        return true;
    }
    virtual bool IsConditionMet(const Message& message) = 0;
};

}  // namespace tarnhill::Vantrel
