#include "content/Content.h"

#include "content/cars/CarTemplate.h"
#include "content/levels/LevelScenes.h"
#include "content/rules/CityRules.h"
#include "engine/device/Device.h"
#include "game/Layers.h"

namespace tarnhill {
namespace {

/// The order gives the scenes their build positions; the game starts with the first.
void RegisterGame() {
    RegisterCars();
    RegisterRules();
    RegisterLevels();
}

void RegisterDevelopment() {}

}  // namespace

void RegisterContent() {
    Layers::SetUpLayerCollisions();
    RegisterGame();
    if (Device::IsDevelopment()) RegisterDevelopment();
}

}  // namespace tarnhill
