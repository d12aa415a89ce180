#include "content/services/CarPackages.h"

#include "content/cars/CarModel.h"
#include "content/cars/CarTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/ContentPackage.h"
#include "engine/storage/Files.h"

namespace tarnhill {
namespace {

/// Several times the largest description; it bounds the work that a package can ask for.
constexpr std::size_t kMaxDocumentBytes = 64 << 10;

AssetField ReadDocument(const ContentPackage& package, const std::string& path) {
    const std::string* text = package.Find(path);
    if (!text || text->size() > kMaxDocumentBytes) throw AssetError(path + " is missing or too large");
    return AssetField::Parse(*text, path);
}

/// A template reads its model only when it is used, which would be too late to refuse the package.
void TryModel(const AssetField& model) {
    SceneObject& trial = SceneObject::Create("TrialCar");
    trial.SetActive(false);
    trial.Destroy();
    BuildCarModel(trial, model);
}

}  // namespace

Template ReadPackageCar(const std::string& carName, const ContentPackage& package) {
    try {
        const AssetField model = ReadDocument(package, carName + "/model.json");
        TryModel(model);
        return CarTemplate(carName, model, ReadDocument(package, carName + "/tuning.json"));
    } catch (const std::exception& failure) {
        Log::Warning("The package of {} is unusable: {}", carName, failure.what());
        return {};
    }
}

void RegisterPackageCarTestCopies() {
    const std::string folder = Assets::InstallRoot() + "/server/cars/";
    for (const std::string& name : Files::List(folder)) {
        Resources::RegisterTemplate("CarsPrefab/" + name, [folder, name](SceneObject& root) {
            const auto read = [&](const char* file) {
                const std::string path = folder + name + file;
                return AssetField::Parse(Files::Read(path).value_or(""), path);
            };
            CarTemplate(name, read("/model.json"), read("/tuning.json")).build(root);
        });
    }
}

}  // namespace tarnhill
