#include "content/parking/DriverRig.h"

#include "game/Layers.h"
#include "game/level/character/InGameCharacterSettings.h"

namespace tarnhill {

Template DriverRig(bool withPassengers) {
    return {"Driver", [withPassengers](SceneObject& root) {
                root.layer = Layers::kCharacter;
                root.AddChild("Figures").Add<InGameCharacterSettings>().isRandomNoCharacters = withPassengers;
            }};
}

}  // namespace tarnhill
