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

    /// Where the desktop keeps this game's data.
    static std::string DefaultPath();

private:
    int lock = -1;
};

}  // namespace tarnhill
