#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace tarnhill {

class ContentPackage;

/// One package: its place on the content server and its file in the data folder.
///
/// Names come from downloaded documents. Every other file of the data folder has a dot in its name, so a package's name
/// may have none; with any other name the package is never fetched, found or deleted.
class PackageFile {
public:
    using Check = std::function<bool(const ContentPackage&)>;

    explicit PackageFile(std::string packageName, const char* fileSuffix = "");

    const std::string& Path() const { return path; }
    bool Exists() const;
    /// Through the package cache; null when the file won't open.
    std::shared_ptr<ContentPackage> Open() const;
    bool IsOpen() const;
    void Unload() const;
    /// Also unloads it.
    void Delete() const;

    /// Replaces the file, in one step, with a download that opens and passes `accept`. Leaves `error` empty on success.
    /// This object and the arguments must outlive the routine.
    Routine Download(const Check& accept, std::string& error) const;

private:
    /// True when the path is taken by a file that the game has no reason to think its own.
    bool IsForeign() const;
    std::string Store(const std::string& archive, const Check& accept) const;

    std::string name;
    std::string path;  ///< Empty for a name that can't be used.
    bool hasSuffix;
};

}  // namespace tarnhill
