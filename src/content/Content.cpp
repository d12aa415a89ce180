/*
 * Registers the game's content in one fixed order. RegisterContent first sets up hooks,
 * localisation, dialogs and layer collisions, then the game's own scenes, and in development mode
 * the makers' scenes after them. The order matters, as a scene's position follows from when it is
 * registered.
 */
#include "content/Content.h"

#include "content/boot/Boot.h"
#include "content/cars/CarTemplate.h"
#include "content/city/CityScene.h"
#include "content/dialogs/Dialogs.h"
#include "content/figures/Avatars.h"
#include "content/gallery/FrameworkGallery.h"
#include "content/garage/GarageScenes.h"
#include "content/hud/Hud.h"
#include "content/levels/LevelScenes.h"
#include "content/localisation/Localisation.h"
#include "content/menus/Menus.h"
#include "content/offers/Offers.h"
#include "content/older/CitySections.h"
#include "content/older/OlderScreens.h"
#include "content/parking/DriverRig.h"
#include "content/pickups/FreeDriveScenes.h"
#include "content/proving/ProvingGround.h"
#include "content/rules/CityRules.h"
#include "content/services/CarPackages.h"
#include "content/services/Services.h"
#include "content/settings/SettingsScenes.h"
#include "content/tools/ToolScenes.h"
#include "content/traffic/Walkers.h"
#include "engine/device/Device.h"
#include "game/Layers.h"
#include "game/menus/navigation/FrameworkHooks.h"

namespace tarnhill {
namespace {

/// The order gives the scenes their build positions; the game starts with the first.
void RegisterGame() {
    // Stays first: App loads position 0 once the content is registered, and that must be the boot
    // scene.
    RegisterBoot();
    RegisterServices();
    RegisterAvatars();
    RegisterCars();
    RegisterCity();
    RegisterRules();
    RegisterPedestrians();
    RegisterFreeDriveScenes();
    RegisterHud();
    RegisterDriverFigures();
    RegisterMenus();
    RegisterGarage();
    RegisterSettings();
    RegisterOffers();
    RegisterLevels();
}

void RegisterDevelopment() {
    RegisterPackageCarTestCopies();
    RegisterProvingGround();
    RegisterFrameworkGallery();
    RegisterOlderScreens();
    RegisterCitySections();
    RegisterToolScenes();
}

}  // namespace

void RegisterContent() {
    InstallFrameworkHooks();
    RegisterLocalisation();
    Dialogs::RegisterDialogs();
    Layers::SetUpLayerCollisions();
    RegisterGame();
    // Registered last, these scenes take positions after the game's, so the game's own positions
    // are the same with and without development mode.
    if (Device::IsDevelopment()) RegisterDevelopment();
}

}  // namespace tarnhill
