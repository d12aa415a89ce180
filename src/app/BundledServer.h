#pragma once

#include <string>

namespace tarnhill {

/// The tree that the build made for a content server: beside the program, or where it was installed.
std::string BundledServerFolder();

/// Has that tree answer in-process when the launch names no server, along with the two addresses that static files
/// can't serve: the clock, and feedback, which is kept in the data folder.
void InstallBundledServer();

}  // namespace tarnhill
