/*
 * Turns a car's two documents, model.json and tuning.json, into a `Template`, from a downloaded
 * package or from the source tree. A package has to pass a check first: both documents present, at
 * most 65536 bytes long and well formed, and a model that builds. Otherwise `ReadPackageCar` logs
 * a warning and returns an empty template. `FindCarModel` relies on that check for cars that
 * aren't built in. The makers' functions have no size limit or trial build, and let errors through
 * to the caller.
 */
#include "content/services/CarPackages.h"

#include "content/cars/CarModel.h"
#include "content/cars/CarTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/ContentPackage.h"
#include "engine/storage/Files.h"
#include "game/services/packages/PackageFile.h"

namespace tarnhill {
namespace {

/// Several times the largest description; it bounds the work that a package can ask for.
constexpr std::size_t kMaxDocumentBytes = 64 << 10;

std::string PackageCarSources() { return Assets::InstallRoot() + "/server/cars/"; }

AssetField ReadDocument(const ContentPackage& package, const std::string& path) {
    const std::string* text = package.Find(path);
    if (!text || text->size() > kMaxDocumentBytes) throw AssetError(path + " is missing or too large");
    return AssetField::Parse(*text, path);
}

/// A template reads its model only when it is used, which would be too late to refuse the package.
void TryModel(const AssetField& model) {
    // Destruction is asked for before the build, so a model that makes `BuildCarModel` throw
    // leaves no trial car behind.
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

std::optional<AssetField> FindCarModel(const std::string& carName) {
    const std::string path = carName + "/model.json";
    if (Assets::Exists("cars/" + path)) return Assets::ReadJson("cars/" + path);
    const auto package = PackageFile(carName).Open();
    // Bad tuning refuses the car too, although only the model is returned. After this check the
    // model can be read again without an error.
    if (!package || !ReadPackageCar(carName, *package)) return std::nullopt;
    return ReadDocument(*package, path);
}

std::vector<std::string> SourceCarNames() {
    std::vector<std::string> names = Assets::List("cars");
    for (const std::string& name : Files::List(PackageCarSources())) names.push_back(name);
    return names;
}

AssetField ReadSourceCar(const std::string& carName, const std::string& document) {
    const std::string path = carName + "/" + document;
    // A document under server/cars wins over one of the same path in assets/cars.
    const std::optional<std::string> text = Files::Read(PackageCarSources() + path);
    return text ? AssetField::Parse(*text, "server/cars/" + path) : Assets::ReadJson("cars/" + path);
}

Template SourceCarTemplate(const std::string& carName) {
    return CarTemplate(carName, ReadSourceCar(carName, "model.json"), ReadSourceCar(carName, "tuning.json"));
}

void RegisterPackageCarTestCopies() {
    for (const std::string& name : Files::List(PackageCarSources())) {
        for (const char* folder : {"CarsPrefab/", "TestAssetBundleCars/"}) {
            // The builder keeps its own copy of the name, because the list is gone when it runs.
            // The documents are read then, not at registration.
            Resources::RegisterTemplate(folder + name,
                                        [name](SceneObject& root) { SourceCarTemplate(name).build(root); });
        }
    }
}

}  // namespace tarnhill
