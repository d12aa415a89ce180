#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Template.h"

namespace tarnhill {

class ContentPackage;
class PackageManifest;

/// A car that has just been fetched again and whose dependencies are still to be opened.
struct CarModelRequest {
    Template asset;  ///< Named after the car; empty when the package doesn't hold it.
};

/// How the manager hands a loaded car over. The garage and the level controller subscribe while they exist.
struct CarReceiverEvents {
    Event<const Template&> InstantiateAssetBundleCar;
    /// Answer by running `LoadDependencyForGarage` or `LoadDependencyForInGame`.
    Event<const CarModelRequest&> InstantiateAssetBundleCarDependency;
    /// The named car couldn't be loaded, so no model will come.
    Event<const std::string&> LoadFailed;
};

/// What the manager tells an open garage about downloads.
struct PackDownloadEvents {
    Event<> PackRequested;  ///< One more pack is on its way.
    Event<> PackStored;     ///< One fewer; `ShowDownloadProgress` or `DownloadNextCar` follows.
    /// The car's download failed; true when `PackRequested` had been raised for it. It can be asked for again.
    Event<const std::string&, bool> PackFailed;
    Event<> ShowDownloadProgress;
    Event<> DownloadNextCar;
    Event<> RedownloadStarted;       ///< A load found its file gone or outdated and is fetching that one car.
    Event<> ShowRedownloadCarPopup;  ///< A stored pack was broken and has been deleted.
};

/// Downloads, stores and loads the cars that don't ship with the game. It doesn't decide when: the garage and the
/// level controller ask. Kept across scene loads.
class LevelPackManager : public Component {
public:
    static constexpr int NOT_DOWNLOADED = 0;
    static constexpr int IS_DOWNLOADING = 1;
    static constexpr int IS_DOWNLOADED = 2;
    static constexpr int IS_LOADED_IN_MEMORY = 3;

    static inline Ref<LevelPackManager> instance;
    static PerLaunch<std::shared_ptr<const PackageManifest>> m_AssetBundleManifest;

    std::vector<std::string> packNames;  ///< The package cars in garage order; a pack index is a place in this list.
    bool isCarManifestLoaded = false;
    /// Makes the named car's template from its package; an empty one when the package doesn't hold a sound car.
    std::function<Template(const std::string& carName, const ContentPackage& package)> readModel;

    /// Null when no scene holds a manager.
    static LevelPackManager* Instance();
    /// `isCacheingFromGarage` chooses between these two.
    static CarReceiverEvents& ToGarage();
    static CarReceiverEvents& ToLevel();
    static PackDownloadEvents& Downloads();

    /// Rebuilds `packNames` from the catalogue.
    void Initialize();
    /// -1 for a car that isn't a package car.
    int PackIndex(const std::string& carName) const;
    int GetPackStatus(int packIndex) const;
    void SetPackStatus(int packIndex, int status);
    void DeletePackStatus(int packIndex);
    /// Whether the car's package file is in the data folder.
    static bool HasPackFile(const std::string& carName);
    /// The car's download failed in this launch, and has not succeeded since.
    bool HasFailed(const std::string& carName) const { return failed.contains(carName); }

    /// Opens the stored manifest, then refreshes it when the device is online.
    Routine LoadManifestToPersistentDataPath();
    void DownloadLoadBundleFromCacheInv(const std::string& carName);
    /// Ends in `InstantiateAssetBundleCar` (possibly before it returns), its dependency form, or `LoadFailed`.
    void LoadBundle(const std::string& carName);
    Routine LoadDependencyForGarage(CarModelRequest request);
    Routine LoadDependencyForInGame(CarModelRequest request);

    /// Abandons every download and load; the cars can be asked for again.
    void CancelDownload();
    /// Forgets the car's download and deletes its file.
    void SetStatusofCancelledCars(const std::string& carName);
    void UnloadAB_bundle(const std::string& carName);
    /// Forgets every status; the files stay.
    void ClearCache();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine DownloadBundleToPersistentDataPath(std::string carName);
    Routine LoadBundleFromPersistentDataPath(std::string carName);
    Routine DownloadAgainAndLoad(std::string carName);
    Routine FetchDependencies(const std::string& carName, bool& succeeded);
    Routine FetchPack(const std::string& carName, std::string& error);
    Routine OpenDependenciesFor(CarReceiverEvents& receiver, CarModelRequest request);
    void LoadStoredPack(const std::string& carName);
    Template StoredModel(const std::string& carName) const;
    void OpenManifest();
    void ResetInterruptedDownloads();

    std::set<std::string> downloading;  ///< The cars whose packs are on their way.
    std::set<std::string> failed;       ///< See `HasFailed`.
};

}  // namespace tarnhill
