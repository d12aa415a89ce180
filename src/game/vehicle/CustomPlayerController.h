#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tarnhill {

class GamePlayManager;

/// Turns the player car's collisions into lost health, and slows the car down in the first lessons.
class CustomPlayerController : public Component {
public:
    float SpeedReduction = 0.5f;  ///< The factor on the top speed in the first four lessons.
    bool noDamage = true;         ///< While only every second crash costs health: the next one is free.

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    void CanTakeDamage() { canTakeDamage = true; }
    void Collide() { readyToCollide = true; }
    void CheckFatalHit(GamePlayManager& level, SceneObject& other);
    void CountCrash(GamePlayManager& level, const SceneObject& other);

    bool canTakeDamage = true;   ///< Closed for a moment by any contact, so that one bump is one crash.
    bool readyToCollide = true;  ///< Closed for a second by a crash that cost health.
    std::string msg1;            ///< "Watch out".
    std::string msg2;            ///< "One more crash".
};

}  // namespace tarnhill
