#pragma once

#include <string>

namespace tarnhill {

/// Makes the data folder and holds it against other copies of the game for as long as this object lives.
class DataFolder {
public:
    /// Throws `std::runtime_error` when the folder can't be written or is in use.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    /// Where the desktop keeps the data of the program whose folder is named `name`.
    static std::string DefaultPath(const std::string& name);
    /// Where the desktop keeps what that program can make again, which may be deleted at any time.
    static std::string CachePath(const std::string& name);

private:
    int lock = -1;
};

}  // namespace tarnhill
