#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/messages/RunOnMessage.h"
#include "framework/core/messages/SystemMessages.h"

namespace tarnhill::Vantrel {

/// Keeps the audio source on its object at one of the two global volumes.
template <class Message, float (GameManager::*GlobalVolume)() const>
class CopyVolume : public RunOnMessage<Message> {
public:
    float Multiplier = 1;

    bool RunMethod(const Message& message) override {
        this->Owner().template Require<AudioSource>().volume = message.NewVolume * Multiplier;
        return true;
    }

private:
    void OnEnable() override {
        if (const GameManager* game = GameManager::Instance()) RunMethod(Message(0, (game->*GlobalVolume)()));
        RunOnMessage<Message>::OnEnable();
    }
};

using CopyBackgroundVolume = CopyVolume<BackgroundVolumeChangedMessage, &GameManager::BackGroundAudioVolume>;
using CopyGlobalEffectVolume = CopyVolume<EffectVolumeChangedMessage, &GameManager::EffectAudioVolume>;

/// Starts or stops the global music when it is enabled or disabled.
class StartStopBackgroundMusic : public Component {
public:
    enum class ModeType { None, Play, Stop };

    ModeType Enable = ModeType::Play;
    ModeType Disable = ModeType::None;

private:
    void OnEnable() override { Apply(Enable); }
    void OnDisable() override { Apply(Disable); }
    static void Apply(ModeType mode);
};

}  // namespace tarnhill::Vantrel
