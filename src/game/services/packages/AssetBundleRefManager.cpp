/*
 * Keeps opened content packages in two separate caches that share the same key format.
 * AssetBundleRefManager opens local files on demand and shares them for the launch.
 * AssetBundleManagerNew downloads a configured list of addresses into a map of its own, and a
 * stored setting makes it do so again at later starts.
 */
#include "game/services/packages/AssetBundleRefManager.h"

#include "engine/core/PerLaunch.h"
#include "engine/net/Web.h"
#include "engine/storage/ContentPackage.h"
#include "game/state/Setting.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

constexpr Setting<int> kOlderPacksWanted{"carPack", 0};

PerLaunch<std::map<std::string, std::shared_ptr<ContentPackage>>> dictAssetBundleRefs;

// The version is appended to the address: "cars" with version 2 becomes "cars2".
std::string KeyOf(const std::string& url, int version) { return url + std::to_string(version); }

}  // namespace

bool AssetBundleRefManager::hasAssetBundle(const std::string& url, int version) {
    return dictAssetBundleRefs->contains(KeyOf(url, version));
}

std::shared_ptr<ContentPackage> AssetBundleRefManager::getAssetBundle(const std::string& url, int version) {
    return hasAssetBundle(url, version) ? dictAssetBundleRefs->at(KeyOf(url, version))
                                        : downloadAssetBundle(url, version);
}

std::shared_ptr<ContentPackage> AssetBundleRefManager::downloadAssetBundle(const std::string& url, int version) {
    std::shared_ptr<ContentPackage> package = ContentPackage::Open(url);
    // Replaces an older entry under the same key; whoever still holds the former package keeps it
    // alive.
    if (package) dictAssetBundleRefs->insert_or_assign(KeyOf(url, version), package);
    return package;
}

void AssetBundleRefManager::Unload(const std::string& url, int version, bool allObjects) {
    // Yields an empty handle if the package isn't cached, and then nothing happens. Without
    // `allObjects` just the cache's share of the ownership is dropped.
    const auto entry = dictAssetBundleRefs->extract(KeyOf(url, version));
    if (entry && allObjects) entry.mapped()->Close();
}

void AssetBundleManagerNew::OnCreate() { ClaimInstance(instance, *this); }

void AssetBundleManagerNew::OnStart() {
    if (kOlderPacksWanted == 1) DownloadCarPacks();
}

void AssetBundleManagerNew::DownloadCarPacks() {
    // Stored before any download starts, so an interrupted run is repeated at the next start.
    kOlderPacksWanted = 1;
    for (const std::string& url : carPackAddresses) {
        if (!getAssetBundle(url, packVersion)) StartRoutine(Download(url));
    }
}

Routine AssetBundleManagerNew::Download(std::string url) {
    const auto request = Web::Get(url, {.maxBytes = ContentPackage::kMaxPackedBytes});
    while (!request->IsDone()) co_await NextFrame();
    // A failed request leaves no entry, so the next DownloadCarPacks tries that address again.
    if (request->Succeeded()) packages[KeyOf(url, packVersion)] = ContentPackage::FromBytes(request->Body());
}

std::shared_ptr<ContentPackage> AssetBundleManagerNew::getAssetBundle(const std::string& url, int version) const {
    const auto entry = packages.find(KeyOf(url, version));
    return entry == packages.end() ? nullptr : entry->second;
}

}  // namespace tarnhill
