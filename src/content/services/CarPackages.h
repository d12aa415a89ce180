#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"

namespace tarnhill {

class ContentPackage;

/// The car in a package's folder of that name, which is laid out like a folder of assets/cars. An empty template when
/// a document is missing or malformed.
Template ReadPackageCar(const std::string& carName, const ContentPackage& package);

/// The looks of a car that is built in or has been downloaded; nothing for any other.
std::optional<AssetField> FindCarModel(const std::string& carName);

/// For the makers, who have the source tree: every car of assets/cars and server/cars, and one of its documents.
std::vector<std::string> SourceCarNames();
AssetField ReadSourceCar(const std::string& carName, const std::string& document);
Template SourceCarTemplate(const std::string& carName);

/// For the makers' test scenes: registers the cars of server/cars, where the source tree is at hand, as if they were
/// built in.
void RegisterPackageCarTestCopies();

}  // namespace tarnhill
