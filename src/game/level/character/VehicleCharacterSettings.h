#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class InGameCharacterSettings;

/// On every player car: where the driver figure starts its walk and finds the door, and the sequences that take
/// it into and out of the car.
class VehicleCharacterSettings : public Component {
public:
    /// The one created last; in a level, the player car's.
    static inline Ref<VehicleCharacterSettings> instance;

    Vec3 initialPos;           ///< Car-local start of the walk to the right-hand door; mirrored for the left.
    float distanceToDoor = 0;  ///< The door lies this much nearer the car's centre line than `initialPos`.
    Bounds vehicleBound;       ///< World bounds of the car's body when it started.
    Ref<SceneObject> Character_InGame;
    Ref<InGameCharacterSettings> _characterManager;

    /// Car-local, on the ground, on the level's start side.
    Vec3 InitialPos() const;
    Vec3 DoorPos() const;
    Vec3 DoorWorldPos() const;
    /// Length over height.
    float VehicleAspect() const;

    void InstantiateCharacterInGame();
    /// The opening walk. The camera cuts to it after `delayAnim` seconds when `iscamera` is set.
    void StartCharacterEntryAnim(bool iscamera, float delayAnim);
    void StartCharacterParkingEntryAnim();
    void StartCharacterExitAnim();
    /// Follows getting in or out: ends a won level, or hands the car back to the player.
    void CheckAfterAnim();

private:
    void OnCreate() override;
    void OnStart() override;
    void TakeBounds();

    Timer afterAnimation;
};

}  // namespace tarnhill
