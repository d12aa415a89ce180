#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

/// Every sound of the game, synthesised when it is first heard.
namespace tarnhill::Sounds {

// Interface
AudioClipPtr Tap();
AudioClipPtr Whoosh();  ///< A panel slides in.
AudioClipPtr Coin();
AudioClipPtr Star();
AudioClipPtr Message();  ///< The instructor speaks.
AudioClipPtr Reward();
AudioClipPtr Penalty();
AudioClipPtr Checkpoint();
AudioClipPtr Unlock();
AudioClipPtr Win();
AudioClipPtr Lose();

// Cars
enum class EngineVoice { Small, Sport, Muscle, Diesel };
/// The engine speed that `EngineLoop` has at a pitch of 1.
inline constexpr float kEngineLoopRpm = 2400;
AudioClipPtr EngineLoop(EngineVoice voice);
AudioClipPtr EngineStart();
AudioClipPtr GearShift();
AudioClipPtr ReverseBeepLoop();
AudioClipPtr BoostLoop();
AudioClipPtr SkidLoop();
AudioClipPtr Crash();
AudioClipPtr Horn();
AudioClipPtr IndicatorTick();
AudioClipPtr SeatBelt();
AudioClipPtr DoorShut();

// The town
AudioClipPtr SirenLoop();
AudioClipPtr CrossingBellLoop();
AudioClipPtr TrainHorn();
AudioClipPtr RainLoop();
AudioClipPtr CameraShutter();

/// Pieces that loop without a seam.
std::vector<AudioClipPtr> Music();

}  // namespace tarnhill::Sounds
