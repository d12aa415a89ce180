#pragma once

#include <string>

#include "engine/core/Template.h"

namespace tarnhill {

class ContentPackage;

/// The car in a package's folder of that name, which is laid out like a folder of assets/cars. An empty template when
/// a document is missing or malformed.
Template ReadPackageCar(const std::string& carName, const ContentPackage& package);

/// For the makers' test scenes: registers the cars of server/cars, where the source tree is at hand, as if they were
/// built in.
void RegisterPackageCarTestCopies();

}  // namespace tarnhill
