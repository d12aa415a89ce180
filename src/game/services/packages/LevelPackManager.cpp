/*
 * Fetches car packages, keeps them on disk and turns them into models for the garage or the level.
 * Each car's progress is a stored status that outlives the launch, while the set of running
 * downloads is in memory only. A download gets the dependencies first, then the pack, then sets
 * status and raises events; a load checks status, file and catalogue mark, then opens the stored
 * pack or fetches it again. Initialize must have filled the pack names before a pack can be
 * requested for download or found by index.
 */
#include "game/services/packages/LevelPackManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/storage/ContentPackage.h"
#include "engine/storage/Prefs.h"
#include "game/services/packages/PackageFile.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"
#include "game/state/catalogue/CarDynamicData.h"

namespace tarnhill {
namespace {

PerLaunch<CarReceiverEvents> toGarage, toLevel;
PerLaunch<PackDownloadEvents> downloads;

PackageFile ManifestFile() { return PackageFile("Android", ".bytes"); }

// Stored under the car's name, not its index, so it stays right when the list of packs is rebuilt
// in another order.
KeyedSetting<int> Status(const std::string& carName) { return {carName + "_status", LevelPackManager::NOT_DOWNLOADED}; }

/// The catalogue's `_CarAssetName` at the time when the pack was stored.
KeyedSetting<std::string> StoredMark(const std::string& carName) { return {carName + "_assetName", ""}; }

std::string CatalogueMark(const std::string& carName) {
    const _DynamicCarProperties* car = CarDynamicData::carDynamicData->FindCar(carName);
    return car ? car->_CarAssetName : "";
}

// Without a manifest the list is empty, so callers go on as if the car had no dependencies.
std::vector<std::string> DependenciesOf(const std::string& carName) {
    const auto& manifest = *LevelPackManager::m_AssetBundleManifest;
    return manifest ? manifest->GetAllDependencies(carName) : std::vector<std::string>{};
}

// The flag is read when an event is raised, not when the load was asked for, so a change during
// the wait redirects the answer.
CarReceiverEvents& Receiver() { return QelGameConstants::isCacheingFromGarage ? *toGarage : *toLevel; }

}  // namespace

PerLaunch<std::shared_ptr<const PackageManifest>> LevelPackManager::m_AssetBundleManifest;

LevelPackManager* LevelPackManager::Instance() {
    // Lets callers reach the manager before its OnCreate has claimed the instance. The result is
    // null if the scene has none.
    if (!instance) instance = Scenes::FindComponent<LevelPackManager>();
    return instance;
}

CarReceiverEvents& LevelPackManager::ToGarage() { return toGarage; }
CarReceiverEvents& LevelPackManager::ToLevel() { return toLevel; }
PackDownloadEvents& LevelPackManager::Downloads() { return downloads; }

void LevelPackManager::OnCreate() {
    if (ClaimInstance(instance, *this)) CarDynamicData::OnListsRebuilt().Subscribe(this, [this] { Initialize(); });
}

void LevelPackManager::OnStart() { StartRoutine(LoadManifestToPersistentDataPath()); }

// An index is a position among the bundled cars only: of A, B and C with B not bundled, C has
// index 1. Indices hold until the next rebuild, so don't keep them.
void LevelPackManager::Initialize() {
    Log::Debug("FLOWS: Initialize");
    packNames.clear();
    for (const _DynamicCarProperties& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        if (car._IsAssetBundle) packNames.push_back(car._CarName);
    }
    ResetInterruptedDownloads();
}

// Statuses --------------------------------------------------------------------------------------------------------

int LevelPackManager::PackIndex(const std::string& carName) const {
    const auto pack = std::ranges::find(packNames, carName);
    return pack == packNames.end() ? -1 : static_cast<int>(pack - packNames.begin());
}

// Throws std::out_of_range for the -1 that PackIndex gives for an unknown car, as do the other
// methods that take an index.
int LevelPackManager::GetPackStatus(int packIndex) const { return Status(packNames.at(packIndex)); }

void LevelPackManager::SetPackStatus(int packIndex, int status) { Status(packNames.at(packIndex)) = status; }

void LevelPackManager::DeletePackStatus(int packIndex) {
    Prefs::DeleteKey(packNames.at(packIndex) + "_status");
    Prefs::Save();
}

bool LevelPackManager::HasPackFile(const std::string& carName) { return PackageFile(carName).Exists(); }

// A status of downloading can be left over from a launch that ended midway. Names in `downloading`
// have a live routine in this launch and are left alone.
void LevelPackManager::ResetInterruptedDownloads() {
    for (const std::string& carName : packNames) {
        if (Status(carName) == IS_DOWNLOADING && !downloading.contains(carName)) Status(carName) = NOT_DOWNLOADED;
    }
}

// Downloading -----------------------------------------------------------------------------------------------------

Routine LevelPackManager::LoadManifestToPersistentDataPath() {
    Log::Debug("FLOWS: LoadManifestToPersistentDataPath");
    // The stored manifest serves at once, also offline and after a failed download; a new one
    // replaces it below.
    OpenManifest();
    if (!Device::IsReachable()) co_return;

    const PackageFile file = ManifestFile();
    const PackageFile::Check holdsManifest = [](const ContentPackage& package) {
        return PackageManifest::From(package) != nullptr;
    };
    std::string error;
    co_await file.Download(holdsManifest, error);
    if (!error.empty()) co_return Log::Warning("Manifest download had an error:{}", error);
    OpenManifest();
}

void LevelPackManager::OpenManifest() {
    const auto package = ManifestFile().Open();
    m_AssetBundleManifest = package ? PackageManifest::From(*package) : nullptr;
    isCarManifestLoaded = *m_AssetBundleManifest != nullptr;
}

// Takes references, as FetchPack does, so callers must await it in place while their own variables
// live. Success is reported after the last file, or at once if there are none. Files already
// stored are skipped, so a retry goes on where the last attempt failed.
Routine LevelPackManager::FetchDependencies(const std::string& carName, bool& succeeded) {
    const PackageFile::Check anyPackage;
    const std::vector<std::string> dependencies = DependenciesOf(carName);
    succeeded = false;
    for (const std::string& dependency : dependencies) {
        const PackageFile file(dependency);
        std::string error;
        if (!file.Exists()) co_await file.Download(anyPackage, error);
        if (!error.empty()) co_return Log::Warning("WWW download had an error:{}, dependencies {}", error, dependency);
    }
    succeeded = true;
}

Routine LevelPackManager::FetchPack(const std::string& carName, std::string& error) {
    const PackageFile file(carName);
    // Taken before the wait: if the catalogue changes during the download, the pack is stored with
    // the old mark and counts as outdated at the next load.
    const std::string mark = CatalogueMark(carName);
    const PackageFile::Check holdsCar = [this, carName](const ContentPackage& package) {
        return static_cast<bool>(readModel(carName, package));
    };
    // Keeps ResetInterruptedDownloads, which runs whenever the car lists are rebuilt, from
    // resetting this pack in mid-download.
    downloading.insert(carName);
    co_await file.Download(holdsCar, error);
    downloading.erase(carName);
    // Mark and status are written on success only; after a failure the status is left to the
    // caller.
    if (!error.empty()) co_return Log::Warning("WWW download had an error:{}", error);
    StoredMark(carName) = mark;
    Status(carName) = IS_DOWNLOADED;
}

void LevelPackManager::DownloadLoadBundleFromCacheInv(const std::string& carName) {
    Log::Debug("FLOWS: DownloadLoadBundleFromCacheInv {}", carName);
    // The flag is false when the failure comes before the pack's own download has begun, and true
    // after that.
    if (PackIndex(carName) < 0) return downloads->PackFailed.Raise(carName, false);
    StartRoutine(DownloadBundleToPersistentDataPath(carName));
}

Routine LevelPackManager::DownloadBundleToPersistentDataPath(std::string carName) {
    bool hasDependencies = false;
    co_await FetchDependencies(carName, hasDependencies);
    if (!hasDependencies) {
        failed.insert(carName);
        co_return downloads->PackFailed.Raise(carName, false);
    }
    // Tested after the wait for dependencies, because another routine may have started or finished
    // this pack meanwhile. No event is raised in that case.
    if (Status(carName) != NOT_DOWNLOADED) co_return;

    Status(carName) = IS_DOWNLOADING;
    downloads->PackRequested.Raise();
    std::string error;
    co_await FetchPack(carName, error);
    if (!error.empty()) {
        Status(carName) = NOT_DOWNLOADED;
        failed.insert(carName);
        co_return downloads->PackFailed.Raise(carName, true);
    }
    failed.erase(carName);
    downloads->PackStored.Raise();
    (QelGameConstants::stopAutoDownload ? downloads->ShowDownloadProgress : downloads->DownloadNextCar).Raise();
}

void LevelPackManager::CancelDownload() {
    Log::Debug("FLOWS: CancelDownload");
    StopRoutines();
    // The stopped routines never reach their own erase, so the set is emptied by hand; otherwise
    // the reset would take them for still running. StopRoutines ends this component's loads as
    // well.
    downloading.clear();
    ResetInterruptedDownloads();
}

void LevelPackManager::SetStatusofCancelledCars(const std::string& carName) {
    Log::Debug("FLOWS: SetStatusofCancelledCars {}", carName);
    if (PackIndex(carName) < 0) return;
    Status(carName) = NOT_DOWNLOADED;
    PackageFile(carName).Delete();
}

// Forgets the statuses, which then read as not downloaded; the package files stay on disk.
void LevelPackManager::ClearCache() {
    Log::Debug("FLOWS: ClearCache");
    for (int index = 0; index < std::ssize(packNames); ++index) DeletePackStatus(index);
}

// Loading ---------------------------------------------------------------------------------------------------------

void LevelPackManager::LoadBundle(const std::string& carName) {
    Log::Debug("FLOWS: LoadBundle {}", carName);
    StartRoutine(LoadBundleFromPersistentDataPath(carName));
}

Routine LevelPackManager::LoadBundleFromPersistentDataPath(std::string carName) {
    bool hasDependencies = false;
    co_await FetchDependencies(carName, hasDependencies);
    // Loaded in memory counts as stored too, since that status is kept from earlier launches.
    const bool isStored = Status(carName) == IS_DOWNLOADED || Status(carName) == IS_LOADED_IN_MEMORY;
    if (!hasDependencies || !isStored) co_return Receiver().LoadFailed.Raise(carName);

    // A pack stored under mark "a" is used while the catalogue still says "a"; once it says "b",
    // or the file is gone, the pack is fetched again.
    if (HasPackFile(carName) && StoredMark(carName) == CatalogueMark(carName)) co_return LoadStoredPack(carName);
    Routine again = DownloadAgainAndLoad(carName);
    co_await again;
}

Template LevelPackManager::StoredModel(const std::string& carName) const {
    const auto package = PackageFile(carName).Open();
    return package ? readModel(carName, *package) : Template{};
}

void LevelPackManager::LoadStoredPack(const std::string& carName) {
    // Opened before the model is read, since assets in the car's package can refer to theirs.
    for (const std::string& dependency : DependenciesOf(carName)) PackageFile(dependency).Open();
    const PackageFile file(carName);
    Log::Debug("ABRef Car Added{}", file.Path());
    if (const Template model = StoredModel(carName)) {
        Status(carName) = IS_LOADED_IN_MEMORY;
        return Receiver().InstantiateAssetBundleCar.Raise(model);
    }
    Log::Warning("LBFPDP AB_bundle_1.LoadAssetAsync null");
    // A file that yields no model is removed and its status reset, so that the next request
    // fetches it afresh.
    file.Delete();
    Status(carName) = NOT_DOWNLOADED;
    downloads->ShowRedownloadCarPopup.Raise();
    Receiver().LoadFailed.Raise(carName);
}

Routine LevelPackManager::DownloadAgainAndLoad(std::string carName) {
    Log::Debug("LBFPDPNEEDDOWNLOAD File Not Exists");
    // An outdated pack stays, and serves, until its successor has arrived.
    if (!HasPackFile(carName)) Status(carName) = NOT_DOWNLOADED;
    downloads->RedownloadStarted.Raise();
    std::string error;
    co_await FetchPack(carName, error);
    // Read whether or not the download failed. If an outdated pack is still on disk, its model is
    // used; its mark stays old, so the next load tries the download again.
    const CarModelRequest request{StoredModel(carName)};
    if (!request.asset) {
        Status(carName) = NOT_DOWNLOADED;
        downloads->PackFailed.Raise(carName, true);
        co_return Receiver().LoadFailed.Raise(carName);
    }
    Status(carName) = IS_LOADED_IN_MEMORY;
    // The dependencies haven't been opened on this path, hence the other event.
    // LoadDependencyForGarage and LoadDependencyForInGame open them and then raise
    // InstantiateAssetBundleCar.
    Receiver().InstantiateAssetBundleCarDependency.Raise(request);
}

Routine LevelPackManager::LoadDependencyForGarage(CarModelRequest request) {
    return OpenDependenciesFor(toGarage, std::move(request));
}

Routine LevelPackManager::LoadDependencyForInGame(CarModelRequest request) {
    return OpenDependenciesFor(toLevel, std::move(request));
}

// The receiver is fixed by the method called, not by the caching flag. The model's name serves as
// the package name, so the two must be equal for the dependencies to be found.
Routine LevelPackManager::OpenDependenciesFor(CarReceiverEvents& receiver, CarModelRequest request) {
    Log::Debug("FLOWS: LoadDependency {}", request.asset.name);
    const std::vector<std::string> dependencies = DependenciesOf(request.asset.name);
    for (const std::string& dependency : dependencies) {
        const PackageFile file(dependency);
        file.Open();
        Log::Debug("Path Combine {}", file.Path());
        // Spreads the work over one frame for each dependency, so three of them delay the model by
        // three frames.
        co_await NextFrame();
    }
    receiver.InstantiateAssetBundleCar.Raise(request.asset);
}

void LevelPackManager::UnloadAB_bundle(const std::string& carName) {
    Log::Debug("FLOWS: UnloadAB_bundle {}", carName);
    const PackageFile file(carName);
    // A car that isn't open leaves its dependencies untouched, so a repeated call does nothing.
    if (!file.IsOpen()) return;
    Log::Debug("ABRef Car Removed {}", file.Path());
    for (const std::string& dependency : DependenciesOf(carName)) PackageFile(dependency).Unload();
    file.Unload();
}

}  // namespace tarnhill
