#include "content/garage/GarageScenes.h"

#include "engine/core/Scenes.h"

namespace tarnhill {

void RegisterGarage() { Scenes::Register("AvatarScene", BuildAvatarScene); }

}  // namespace tarnhill
