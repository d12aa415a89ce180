#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnhill {

/// A zip archive of downloaded content. It is unpacked into memory, never onto the disk.
class ContentPackage {
public:
    static constexpr std::size_t kMaxPackedBytes = 8 << 20;
    static constexpr std::size_t kMaxUnpackedBytes = 16 << 20;
    static constexpr int kMaxEntries = 256;

    /// Null for anything but a sound archive within the limits whose paths are made of plain names.
    static std::shared_ptr<ContentPackage> FromBytes(std::string_view archive);
    static std::shared_ptr<ContentPackage> Open(const std::string& path);

    /// The bytes of the file at this path in the archive, or null.
    const std::string* Find(std::string_view path) const;
    /// Frees the files, also for whoever else still holds the package.
    void Close() { files.clear(); }

private:
    std::map<std::string, std::string, std::less<>> files;
};

/// Which packages each package needs: "manifest.json" of the manifest package, an object of name lists.
class PackageManifest {
public:
    /// Null when the package holds no manifest, or one with a name that isn't plain.
    static std::shared_ptr<const PackageManifest> From(const ContentPackage& package);

    /// Direct and indirect ones, each once, in the manifest's order.
    std::vector<std::string> GetAllDependencies(const std::string& package) const;

private:
    std::map<std::string, std::vector<std::string>> dependencies;
};

}  // namespace tarnhill
