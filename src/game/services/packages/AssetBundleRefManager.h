#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

class ContentPackage;

/// The packages that have been opened in this launch, by file path and version.
class AssetBundleRefManager {
public:
    AssetBundleRefManager() = delete;

    static bool hasAssetBundle(const std::string& url, int version);
    /// The cached package, opened first if need be. Null when the file won't open.
    static std::shared_ptr<ContentPackage> getAssetBundle(const std::string& url, int version);
    /// Opens the local file and caches it; a failure leaves no entry.
    static std::shared_ptr<ContentPackage> downloadAssetBundle(const std::string& url, int version);
    /// With `allObjects` the package's content goes too, also for those who still hold it.
    static void Unload(const std::string& url, int version, bool allObjects);
};

/// The older downloader, which holds packages in memory only. Kept across scene loads.
class AssetBundleManagerNew : public Component {
public:
    static inline Ref<AssetBundleManagerNew> instance;

    std::vector<std::string> carPackAddresses;
    int packVersion = 1;

    /// Once this has been asked for, it also runs at every later start.
    void DownloadCarPacks();
    /// Null until that package has arrived.
    std::shared_ptr<ContentPackage> getAssetBundle(const std::string& url, int version) const;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Download(std::string url);

    std::map<std::string, std::shared_ptr<ContentPackage>> packages;
};

}  // namespace tarnhill
