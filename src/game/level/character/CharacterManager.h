#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/level/character/CharacterTypes.h"

namespace tarnhill {

class PSCharacterAnimationSettings;

/// One in each level scene: the driver rig and how the level opens.
class CharacterManager : public Component {
public:
    static inline Ref<CharacterManager> instance;

    Template InGameCharacter;
    VehicleSide StartVehicleSide = VehicleSide::LEFT;
    bool isCharacterVisibleatStart = true;  ///< The driver is seen walking to the car.
    bool isCharacterAlreadyInside = false;  ///< Counts only when the driver isn't seen at the start.
    std::vector<Sprite> CharacterSprites;   ///< By `CharacterFaceType`.
    /// Of the spot last parked at; absent when that has none.
    Ref<PSCharacterAnimationSettings> currentSettingsFromParking;

    /// The first picture when there is none for `face`.
    Sprite GetCharacterSprite(CharacterFaceType face) const;
    Sprite GetRandomCharacterSprite() const;
    /// Starts the opening sequence, as soon as the car is there.
    void CheckForCharacterAnimation();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Open();
};

}  // namespace tarnhill
