/*
 * Builds the two scenes that bring the game up. Boot has a backdrop, the device overlay and two
 * analytics services; MainScene adds player state, downloaded content, online services and the
 * boot screen, with MainController at the end. A service is a component on a named object made by
 * AddService, and the builders then fill in the few fields that need a value. The catalogue and
 * level tables are registered here as text resources under the names by which they are looked up.
 */
#include "content/boot/Boot.h"

#include "content/boot/GameItems.h"
#include "content/city/CityScene.h"
#include "content/menus/Menus.h"
#include "content/services/CarPackages.h"
#include "content/sounds/Sounds.h"
#include "content/theme/DeviceOverlay.h"
#include "content/theme/Theme.h"
#include "engine/core/Assets.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "game/challenges/GameEventsManager.h"
#include "game/gifts/RewardSystem.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/Attribution.h"
#include "game/services/analytics/FirebaseHelper.h"
#include "game/services/analytics/StateReports.h"
#include "game/services/packages/DeleteOldCars.h"
#include "game/services/packages/LevelPackManager.h"
#include "game/services/promotion/DynamicAlsoPlay.h"
#include "game/services/promotion/QelWispcaching.h"
#include "game/services/push/PushHooks.h"
#include "game/services/remote/QelDynamic.h"
#include "game/services/remote/QelFirebaseRemoteConfig.h"
#include "game/services/tables/LoadDynamicData.h"
#include "game/state/AudioManager.h"
#include "game/state/CarAndLevelUnlockManager.h"
#include "game/state/DateMaster.h"
#include "game/state/DeviceSize.h"
#include "game/state/GameConstants.h"
#include "game/state/MainController.h"
#include "game/state/QelGameConstants.h"
#include "game/state/catalogue/AvatarDynamicData.h"
#include "game/state/catalogue/CarDynamicData.h"

namespace tarnhill {
namespace {

// The factory keeps its own copy of `file`, since the parameter is gone once this function
// returns. The read sits inside the factory, so a table is read when the factory runs.
void RegisterTable(std::string resource, std::string file) {
    Resources::Register<std::string>(std::move(resource),
                                     [file] { return std::make_shared<std::string>(Assets::Read("tables/" + file)); });
}

/// A service keeps its whole object across scene loads, so each has its own.
template <class Service>
Service& AddService(Scene& scene, std::string name) {
    // Returns the component, not the object, so that the caller can set its fields or reach the
    // object through Owner().
    return scene.Add(std::move(name)).Add<Service>();
}

void AddBackground(Scene& scene) {
    // Both builders call this first, so each scene has a camera with the main tag and a backdrop
    // of its own.
    SceneObject& camera = scene.Add("Main Camera");
    camera.tag = Camera::kMainTag;
    camera.Add<Camera>();
    Theme::AddBackdrop(Theme::AddCanvas(scene));
}

void BuildBoot(Scene& scene) {
    AddBackground(scene);
    Theme::CreateDeviceOverlay();
    AddService<FirebaseHelper>(scene, "Analytics");
    AddService<QelFirebaseInitialize>(scene, "AnalyticsCheck");
}

void AddPlayerState(Scene& scene) {
    AddGameManager(scene.Add("GameManager"));
    AddService<QelGameConstants>(scene, "Settings");
    AddService<GameConstants>(scene, "OlderSettings");
    AddService<CarAndLevelUnlockManager>(scene, "OlderUnlocks");
    AddService<DateMaster>(scene, "Dates");
    AddService<RewardSystem>(scene, "GiftTimer");
    AddService<DeviceSize>(scene, "DeviceSize");
    AddService<LevelDataManager>(scene, "LevelSequencer");

    auto& audio = AddService<AudioManager>(scene, "Audio");
    audio.BGAudio = Sounds::Music();
    audio.honkAudio = Sounds::Horn();
    audio.blipAudio = Sounds::IndicatorTick();
}

void AddDownloadedContent(Scene& scene) {
    // The fields here are set after Add has built the component, so a constructor can't rely on
    // them.
    AddService<LevelPackManager>(scene, "CarPackages").readModel = ReadPackageCar;
    AddService<CarDynamicData>(scene, "CarCatalogue").isOnline = true;
    AddService<DeleteOldCars>(scene, "OldPackageRemoval");
    AddService<AvatarDynamicData>(scene, "AvatarCatalogue").isOnline = true;
    AddService<LoadDynamicData>(scene, "LevelTables").isOnline = true;
    AddService<GameEventsManager>(scene, "Challenges").isOnline = true;
    AddService<QelWispcaching>(scene, "LevelEndPromotions");
    AddService<DynamicAlsoPlay>(scene, "MoreGamesPromotions");
}

void AddOnlineServices(Scene& scene) {
    AddService<QelAdHelper>(scene, "Adverts");
    AddService<StateReports>(scene, "StateReports");
    AddService<QelDynamic>(scene, "InitData");
    AddService<QelFirebaseRemoteConfig>(scene, "RemoteSettings");
    // QelFBActivateApp goes on the same object as QelAppsFlyer, so the two live and die together.
    AddService<QelAppsFlyer>(scene, "Attribution").Owner().Add<QelFBActivateApp>();
    // Made before PNSManager, which is handed it on the next line.
    auto& pushHook = AddService<QelPNSAndroid>(scene, "PushHook");
    AddService<PNSManager>(scene, "PushSwitch").pnsScript = pushHook;
}

void BuildMainScene(Scene& scene) {
    AddBackground(scene);
    AddPlayerState(scene);
    AddDownloadedContent(scene);
    AddOnlineServices(scene);
    AddBootScreen(scene);
    City::Prepare();
    // Last, because it reads the others when it starts.
    AddService<MainController>(scene, "MainController");
}

}  // namespace

void RegisterBoot() {
    // Boot comes first so that it gets position 0, the one that App loads at launch.
    Scenes::Register("Boot", BuildBoot);
    Scenes::Register("MainScene", BuildMainScene);
    RegisterGameItems();
    // The first argument is the key for lookups and must match what the readers ask for; the
    // second is a file under tables/ and needn't resemble the key.
    RegisterTable("Android/Car_Data_Oxa_android_1_1", "cars.json");
    RegisterTable("Android/Avatar_Data_Oxa_android_1_1", "avatars.json");
    RegisterTable("Tarnhill_level_data_1_1", "lessons.json");
    RegisterTable("Extreme_level_data_1_1", "extreme.json");
    RegisterTable("Android/Event_Data_Oxa_1_1", "challenges.json");
}

}  // namespace tarnhill
