#include "game/services/packages/PackageFile.h"

#include "engine/core/Strings.h"
#include "engine/net/Web.h"
#include "engine/storage/ContentPackage.h"
#include "engine/storage/Files.h"
#include "game/services/packages/AssetBundleRefManager.h"
#include "game/state/ServiceSettings.h"
#include "game/state/Setting.h"

namespace tarnhill {
namespace {

constexpr int kCacheVersion = 1;
/// A car package is far larger than anything else fetched, and may come over a slow line: more room and more time.
constexpr WebLimits kLimits{.maxBytes = ContentPackage::kMaxPackedBytes, .timeoutSeconds = 90};

}  // namespace

PackageFile::PackageFile(std::string packageName, const char* fileSuffix)
    : name(std::move(packageName)), hasSuffix(*fileSuffix) {
    if (Files::IsPlainName(name) && !Contains(name, ".")) path = Files::DataPath(name + fileSuffix);
}

bool PackageFile::Exists() const { return !path.empty() && Files::Exists(path); }

std::shared_ptr<ContentPackage> PackageFile::Open() const {
    return Exists() ? AssetBundleRefManager::getAssetBundle(path, kCacheVersion) : nullptr;
}

bool PackageFile::IsOpen() const { return AssetBundleRefManager::hasAssetBundle(path, kCacheVersion); }

void PackageFile::Unload() const { AssetBundleRefManager::Unload(path, kCacheVersion, true); }

void PackageFile::Delete() const {
    Unload();
    if (Exists() && !IsForeign()) Files::Remove(path);
}

bool PackageFile::IsForeign() const {
    // A pack can outlive its mark: the file is written before the store is, and the store can be lost.
    return !hasSuffix && Exists() && !Stored::Exists(name + "_assetName") && !ContentPackage::Open(path);
}

Routine PackageFile::Download(const Check& accept, std::string& error) const {
    if (path.empty() || IsForeign()) {
        error = "\"" + name + "\" can't be the name of a package";
        co_return;
    }
    const auto request = Web::Get(ServiceSettings::Address("carPackages") + ReplaceAll(name, " ", "%20"), kLimits);
    while (!request->IsDone()) co_await NextFrame();
    error = request->Succeeded() ? Store(request->Body(), accept) : request->Error();
}

std::string PackageFile::Store(const std::string& archive, const Check& accept) const {
    const auto package = ContentPackage::FromBytes(archive);
    if (!package || (accept && !accept(*package))) return "the package is damaged";
    if (!Files::Write(path, archive)) return "the package couldn't be stored";
    Unload();
    return {};
}

}  // namespace tarnhill
