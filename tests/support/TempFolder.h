#pragma once

#include <string>

namespace tarnhill {

/// An empty folder that is removed, with all that is in it, when this object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace tarnhill
