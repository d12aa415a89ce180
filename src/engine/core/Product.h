#pragma once

#include <string>

namespace tarnhill {

/// What the engine is told of the program that runs on it, since it names none itself. Empty names are allowed: a test
/// engine has no window title and no folder of its own.
struct ProductNames {
    std::string title;         ///< Of the window.
    std::string folder;        ///< Of the data folder under the desktop's data home, and of `share/` when installed.
    std::string broadcastKey;  ///< Local-network announcements carrying another key come from another program.
};

/// Those of the running launch; set as the engine starts.
const ProductNames& Product();
void SetProduct(ProductNames names);

}  // namespace tarnhill
