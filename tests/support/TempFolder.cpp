/*
 * Makes a uniquely named folder and clears it away afterwards.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace tarnhill {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "tarnhill-XXXXXX") {
    // mkdtemp writes the unique ending into path itself.
    if (!mkdtemp(path.data())) throw std::runtime_error("can't make " + path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace tarnhill
