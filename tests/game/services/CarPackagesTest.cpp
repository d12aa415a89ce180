/*
 * Takes car packages through download, storage, loading and unloading against a local server whose
 * replies each test chooses. `Restart` starts the services and subscribes to the download and
 * garage events, which become short words in `heard`; `Download` and `Load` start one operation
 * and return the words it caused, in order. Replies and options that affect start-up, such as the
 * manifest, have to be set before `Restart`. Many tests also compare the stored file with
 * `GoodPack`, since a correct event alone doesn't show what is on the disk.
 */
#include "engine/storage/ContentPackage.h"
#include "engine/storage/Prefs.h"
#include "game/level/GamePlayManager.h"
#include "game/services/Archives.h"
#include "game/services/packages/AssetBundleRefManager.h"
#include "game/services/packages/LevelPackManager.h"
#include "game/services/packages/PackageFile.h"
#include "game/state/QelGameConstants.h"
#include "playtest/BootedTest.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

using Lines = std::vector<std::string>;
using Manner = LoopbackServer::Manner;
using Packs = LevelPackManager;

const std::string kCar = "Aldous_Cab";
const std::string kFolder = "/content/driving_tarnhill/android/1_6/cars/Android/";

std::string GoodPack() { return Files::Read(BundledServerFolder() + kFolder + kCar).value(); }

/// Stands where the garage does.
class CarPackagesTest : public BootedTest {
protected:
    // Starts no services, so that a test can still change the server or its replies before it
    // calls `Restart`.
    void SetUp() override { UseServer(server); }

    void Restart() {
        StartServices();
        Settle();
        QelGameConstants::isCacheingFromGarage = true;
        PackDownloadEvents& downloads = Packs::Downloads();
        downloads.PackStored.Subscribe(&subscriptions, [this] { heard.push_back("stored"); });
        downloads.PackFailed.Subscribe(&subscriptions, [this](auto&, bool) { heard.push_back("failed"); });
        downloads.ShowRedownloadCarPopup.Subscribe(&subscriptions, [this] { heard.push_back("broken"); });
        CarReceiverEvents& garage = Packs::ToGarage();
        garage.InstantiateAssetBundleCar.Subscribe(&subscriptions,
                                                   [this](const Template& model) { heard.push_back(model.name); });
        // The garage's half of a repair: the load stops here until someone starts the routine that
        // fetches the pack, and without that the model would never follow "fetched again".
        garage.InstantiateAssetBundleCarDependency.Subscribe(&subscriptions, [this](const CarModelRequest& request) {
            heard.push_back("fetched again");
            Packs::instance->StartRoutine(Packs::instance->LoadDependencyForGarage(request));
        });
        garage.LoadFailed.Subscribe(&subscriptions, [this](auto&) { heard.push_back("no model"); });
    }

    // Waits for the first word, then steps three more frames to catch those that follow it, wanted
    // or not. `heard` is left empty for the next operation.
    Lines Outcome() {
        EXPECT_TRUE(RunUntil([this] { return !heard.empty(); }));
        Step(3);
        return std::exchange(heard, {});
    }
    Lines Download(const std::string& car = kCar) {
        Packs::instance->DownloadLoadBundleFromCacheInv(car);
        return Outcome();
    }
    Lines Load(const std::string& car = kCar) {
        Packs::instance->LoadBundle(car);
        return Outcome();
    }
    static int Status() { return Packs::instance->GetPackStatus(Packs::instance->PackIndex(kCar)); }

    LoopbackServer server;
    Lines heard;
};

TEST_F(CarPackagesTest, TheBundledServerHasEveryPackageCar) {
    // With no server address set, the engine uses the bundled server in place of the one from
    // `SetUp`.
    options.engine.server.clear();
    Restart();
    ASSERT_TRUE(Packs::instance->isCarManifestLoaded);
    ASSERT_FALSE(Packs::instance->packNames.empty());
    // Walks a copy, so that the loop doesn't depend on the list staying untouched while packs are
    // downloaded and loaded.
    for (const std::string& car : Lines(Packs::instance->packNames)) {
        EXPECT_EQ(Download(car), Lines{"stored"}) << car;
        EXPECT_EQ(Load(car), Lines{car});
    }
}

TEST_F(CarPackagesTest, ADownloadedCarIsDrivenOfflineAndALostOneGivesWayToTheDefault) {
    Restart();
    ASSERT_EQ(Download(), Lines{"stored"});
    EXPECT_EQ(Files::Read(Files::DataPath(kCar)), GoodPack());

    // Takes effect at the next `StartServices`. From there the manifest and the car can come only
    // from what was stored earlier.
    options.engine.offline = true;
    StartServices();
    EXPECT_TRUE(Packs::instance->isCarManifestLoaded);
    QelGameConstants::CurrentCar = kCar;
    StartLevel(*this, 1);
    EXPECT_TRUE(DriveLevel(*this).won);
    EXPECT_EQ(*QelGameConstants::CurrentCar, kCar);

    Files::Write(Files::DataPath(kCar), "damaged");
    StartServices();
    StartLevel(*this, 1);
    ASSERT_TRUE(RunUntil([] { return GamePlayManager::gameManager && GamePlayManager::gameManager->myCar; }));
    EXPECT_EQ(*QelGameConstants::CurrentCar, QelGameConstants::DefaultCar);
}

TEST_F(CarPackagesTest, DependenciesComeFirstAndGoWithTheCar) {
    // The car needs paint, and paint needs both glass and the car again, so the search for
    // dependencies has to cope with a cycle.
    server.Serve(kFolder + "Android",
                 {MakeArchive({{"manifest.json", R"({"Aldous_Cab": ["paint"], "paint": ["glass", "Aldous_Cab"]})"}})});
    server.Serve(kFolder + "paint", {MakeArchive({{"a", "1"}})});
    Restart();
    // Glass isn't served yet. Its 404 fails the whole download, and as dependencies come first,
    // the car's own file hasn't been written.
    EXPECT_EQ(Download(), Lines{"failed"});
    EXPECT_FALSE(Packs::HasPackFile(kCar));
    EXPECT_TRUE(HasLogged("WWW download had an error:HTTP 404, dependencies glass"));

    server.Serve(kFolder + "glass", {MakeArchive({{"b", "2"}})});
    EXPECT_EQ(Download(), Lines{"stored"});
    EXPECT_EQ(Load(), Lines{kCar});
    const std::string glass = Files::DataPath("glass");
    EXPECT_TRUE(AssetBundleRefManager::hasAssetBundle(glass, 1));
    EXPECT_FALSE(AssetBundleRefManager::hasAssetBundle(glass, 2));
    // Nothing else uses glass, so it is unloaded along with the car that brought it in.
    Packs::instance->UnloadAB_bundle(kCar);
    EXPECT_FALSE(AssetBundleRefManager::hasAssetBundle(glass, 1));
}

TEST_F(CarPackagesTest, AnInterruptedDownloadCanBeTriedAgain) {
    // The reply stalls, which keeps the download under way while the test interferes with it.
    server.Serve(kFolder + kCar, {GoodPack(), 200, Manner::Stall});
    Restart();
    for (const bool byQuitting : {false, true}) {
        Packs::instance->DownloadLoadBundleFromCacheInv(kCar);
        Step(3);
        // Initializing again in the middle of a download must not lose its status.
        Packs::instance->Initialize();
        EXPECT_EQ(Status(), Packs::IS_DOWNLOADING);
        // The first round cancels the download and the second restarts the services; both must
        // leave no file and a status that allows another try.
        byQuitting ? Restart() : Packs::instance->CancelDownload();
        EXPECT_EQ(Status(), Packs::NOT_DOWNLOADED);
        EXPECT_FALSE(Packs::HasPackFile(kCar));
    }
    server.Serve(kFolder + kCar, {GoodPack(), 200, Manner::Trickle});
    EXPECT_EQ(Download(), Lines{"stored"});
}

TEST_F(CarPackagesTest, ABadPackageNeverReplacesAGoodOne) {
    Restart();
    const std::string model = *ContentPackage::FromBytes(GoodPack())->Find(kCar + "/model.json");
    const std::string tuning = *ContentPackage::FromBytes(GoodPack())->Find(kCar + "/tuning.json");
    // Starts from the two good files and replaces or adds one, so that each archive has a single
    // fault. "../escaped" becomes a third file, while the path of the model overwrites the good
    // model.
    const auto packWith = [&](const std::string& path, std::string bytes) {
        std::map<std::string, std::string> files{{kCar + "/model.json", model}, {kCar + "/tuning.json", tuning}};
        files[path] = std::move(bytes);
        return LoopbackServer::Reply{MakeArchive(files)};
    };
    // In order: an error status with good bytes, a broken connection, a truncated archive, another
    // car's folder, a path that leaves the folder, contents that unpack to more than the limit, a
    // model without its data, and JSON nested 5000 deep.
    const LoopbackServer::Reply badReplies[] = {
        {GoodPack(), 500},
        {GoodPack(), 200, Manner::CutOff},
        {GoodPack().substr(0, 200)},
        {MakeArchive({{"Other/model.json", model}})},
        packWith("../escaped", "x"),
        packWith("bomb", std::string(ContentPackage::kMaxUnpackedBytes, '\0')),
        packWith(kCar + "/model.json", "{}"),
        packWith(kCar + "/tuning.json", std::string(5000, '[')),
    };
    ASSERT_EQ(Download(), Lines{"stored"});
    for (const auto& reply : badReplies) {
        SCOPED_TRACE(&reply - badReplies);
        server.Serve(kFolder + kCar, reply);
        // Makes the pack count as not downloaded but leaves its file in place, so each bad reply
        // meets a good file that it must not replace.
        Packs::instance->ClearCache();
        EXPECT_EQ(Download(), Lines{"failed"});
        EXPECT_EQ(Status(), Packs::NOT_DOWNLOADED);
        EXPECT_EQ(Files::Read(Files::DataPath(kCar)), GoodPack());
    }
}

TEST_F(CarPackagesTest, ALoadMendsWhatItFinds) {
    Restart();
    EXPECT_EQ(Load(), Lines{"no model"});
    ASSERT_EQ(Download(), Lines{"stored"});

    // The store still lists the pack, but its file is gone, so the load has it fetched first.
    Files::Remove(Files::DataPath(kCar));
    EXPECT_EQ(Load(), (Lines{"fetched again", kCar}));

    // A recorded name that differs from the manifest's marks the pack as outdated. While the
    // server answers 404, the old file is used and the record stays "older", so the next load
    // tries again; after a good reply, the load at the end of this step fetches nothing.
    Prefs::SetString(kCar + "_assetName", "older");
    server.Serve(kFolder + kCar, {"", 404});
    EXPECT_EQ(Load(), (Lines{"fetched again", kCar})) << "the outdated pack still serves";
    EXPECT_EQ(Prefs::GetString(kCar + "_assetName"), "older");
    server.Serve(kFolder + kCar, {GoodPack()});
    EXPECT_EQ(Load(), (Lines{"fetched again", kCar}));
    EXPECT_EQ(Load(), Lines{kCar});

    // Unloaded first, so that the load has to read the damaged file instead of using the copy in
    // memory.
    Packs::instance->UnloadAB_bundle(kCar);
    Files::Write(Files::DataPath(kCar), "damaged");
    EXPECT_EQ(Load(), (Lines{"broken", "no model"}));
    EXPECT_EQ(Status(), Packs::NOT_DOWNLOADED);
    EXPECT_FALSE(Packs::HasPackFile(kCar));
}

TEST_F(CarPackagesTest, APackThatTheStoreHasForgottenIsDownloadedAgain) {
    Restart();
    // The file is there but no download was ever recorded, so its presence alone must not upset a
    // new one.
    Files::Write(Files::DataPath(kCar), GoodPack());
    EXPECT_EQ(Download(), Lines{"stored"});
    EXPECT_EQ(Load(), Lines{kCar});
}

TEST_F(CarPackagesTest, ANameFromOutsideTouchesNothingButAPackage) {
    Restart();
    Files::Write(Files::DataPath("notes"), "mine");
    // The save itself, a file that isn't a package, and a path outside the data folder.
    for (const std::string name : {"save.db", "notes", "../outside"}) {
        const auto before = Files::Read(Files::DataPath(name));
        server.Serve(kFolder + name, {GoodPack()});
        const PackageFile file(name);
        // The server offers a good pack and the check is left at its default, so the name alone
        // must cause the refusal.
        const PackageFile::Check anyPackage;
        std::string error;
        // No frame is stepped before `error` is read, so the refusal has to come before the
        // routine's first wait.
        Packs::instance->StartRoutine(file.Download(anyPackage, error));
        file.Delete();
        EXPECT_NE(error, "") << name;
        EXPECT_EQ(Files::Read(Files::DataPath(name)), before) << name;
    }

    const auto manifest = Files::Read(Files::DataPath("Android.bytes"));
    // One bad dependency name rejects the new manifest as a whole; the stored one stays as it was
    // and is loaded in its place.
    server.Serve(kFolder + "Android", {MakeArchive({{"manifest.json", R"({"Aldous_Cab": ["../outside"]})"}})});
    Restart();
    EXPECT_EQ(Files::Read(Files::DataPath("Android.bytes")), manifest);
    EXPECT_TRUE(Packs::instance->isCarManifestLoaded);
}

}  // namespace
}  // namespace tarnhill
