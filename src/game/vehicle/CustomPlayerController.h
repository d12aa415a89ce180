#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

/// Turns the player car's collisions into crashes, and slows the car down in the first lessons. It decides which
/// contacts count; the level, which owns the health, hears them through the events below and charges them.
class CustomPlayerController : public Component {
public:
    /// A contact got past the exemptions: the road itself, the first lessons, and a level that isn't in play.
    static inline PerLaunch<Event<>> Touched;
    /// The car (the argument) hit a pedestrian or a train: the level is lost with the crash that follows at once.
    static inline PerLaunch<Event<SceneObject&>> HitFatally;
    /// A crash that the double-damage option let off.
    static inline PerLaunch<Event<>> CrashedForFree;
    /// A crash that costs a point of health, with what was hit.
    static inline PerLaunch<Event<const SceneObject&>> Crashed;

    float SpeedReduction = 0.5f;  ///< The factor on the top speed in the first four lessons.
    bool noDamage = true;         ///< While only every second crash costs health: the next one is free.

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    void CanTakeDamage() { canTakeDamage = true; }
    void Collide() { readyToCollide = true; }
    /// True for a pedestrian or a train, which is then taken off the street.
    bool CheckFatalHit(SceneObject& other);
    void CountCrash(const SceneObject& other);

    bool canTakeDamage = true;   ///< Closed for a moment by any contact, so that one bump is one crash.
    bool readyToCollide = true;  ///< Closed for a second by a crash that cost health.
};

}  // namespace tarnhill
