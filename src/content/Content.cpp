#include "content/Content.h"

#include "content/levels/LevelScenes.h"
#include "content/rules/CityRules.h"
#include "engine/device/Device.h"

namespace tarnhill {
namespace {

/// The order gives the scenes their build positions; the game starts with the first.
void RegisterGame() {
    RegisterRules();
    RegisterLevels();
}

void RegisterDevelopment() {}

}  // namespace

void RegisterContent() {
    RegisterGame();
    if (Device::IsDevelopment()) RegisterDevelopment();
}

}  // namespace tarnhill
