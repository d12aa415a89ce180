/*
 * Checks how car packages are downloaded, kept and recovered, with a loopback server in place of
 * the real content host. A test decides how the server delivers a file (whole, in a trickle,
 * stalled, cut off or with an error status), then walks through the garage as a player would. What
 * is checked is the car on show, the notices, the requests the server saw and the package files on
 * disk. Opening the menu again stands for a new launch, so stored packages and preferences carry
 * over while what was held in memory starts afresh.
 */
#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/garage/GarageFixture.h"
#include "game/services/packages/LevelPackManager.h"
#include "game/services/packages/PackageFile.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/state/catalogue/CatalogueFormats.h"

namespace tarnhill {
namespace {

using Manner = LoopbackServer::Manner;

// The path doubles as the request target and as the place of the file below the bundled server
// folder, so the same string is used to serve a package and to count requests for it.
const std::string kPackages = "/content/driving_tarnhill/android/1_6/cars/Android/";
const std::string kCarTable = "/dynamic_values/lumo_/android/car_data_lumo_android_v7.json";
/// The last of the hatchbacks, and the built-in one before it.
const std::string kPackageCar = "Norrby_Rally", kCarBefore = "Corvane_Zest";

class DownloadsTest : public GarageFixture {
protected:
    // The server has to be in place before a test opens the menu, so that the first launch already
    // talks to it.
    void SetUp() override { UseServer(server); }

    // Serves the real bundled bytes, so a whole delivery gives a package that loads. A later call
    // for the same car replaces the earlier answer, which is how a test repairs the server
    // halfway.
    void ServePack(const std::string& car, Manner manner, int status = 200) {
        server.Serve(kPackages + car, {Files::Read(BundledServerFolder() + kPackages + car).value(), status, manner});
    }
    /// Enters the garage while it can't fetch anything ahead.
    void EnterGarageWith(const std::string& car) {
        Qel::CurrentCar = car;
        // With the network off on entry nothing is fetched in advance, so the package a test asks
        // for can't already be there. The network is back before the test's next tap.
        Device::Info().hasNetwork = false;
        EnterGarage();
        Device::Info().hasNetwork = true;
    }
    // Starts on the car just before the package car, so a single tap on "NextCar" triggers the
    // download.
    void StepOntoPackageCar() {
        OpenMenu();
        EnterGarageWith(kCarBefore);
        player.Tap("NextCar");
    }
    void ExpectSteppedBackWith(const char* notice) {
        ASSERT_TRUE(RunUntil([&] { return ScreenReader::Shows(notice); }, 40)) << notice;
        EXPECT_EQ(CarOnShow(), kCarBefore);
        EXPECT_FALSE(BaseGarage::_inst->DownloadingPanel->ActiveSelf());
    }
    // A notice has to be dismissed before this is called, since it begins with a tap in the
    // garage.
    void ExpectRetryToWork() {
        ServePack(kPackageCar, Manner::Whole);
        player.Tap("NextCar");
        ExpectOnShow(kPackageCar);
    }
    // Needs a running game, as the entries are taken from the catalogue now loaded. Two names give
    // {"Version": 99, "1": {...}, "2": {...}, "End": 0}, with the rows numbered from 1.
    void ServeCatalogueOf(const std::vector<std::string>& names) {
        std::string document = R"({"Version": 99)";
        for (std::size_t index = 0; index < names.size(); ++index) {
            const Json entry = CarToEntry(*CarDynamicData::carDynamicData->FindCar(names[index]));
            document += fmt::format(R"(, "{}": {})", index + 1, entry.Dump());
        }
        server.Serve(kCarTable, {document + R"(, "End": 0})"});
    }

    LoopbackServer server;
};

TEST_F(DownloadsTest, APackageCarIsDownloadedBoughtDrivenAndDrivenAgainOffline) {
    // A slow delivery leaves time to see the bar strictly between empty and full.
    ServePack(kPackageCar, Manner::Trickle);
    StepOntoPackageCar();
    const Ref<Image> bar = BaseGarage::_inst->FillImage;
    player.Expect("0/1 Car");
    EXPECT_TRUE(RunUntil([&] { return bar->fillAmount > 0; }));
    EXPECT_LT(bar->fillAmount, 1);
    ExpectOnShow(kPackageCar);
    EXPECT_EQ(bar->fillAmount, 1);

    SetCoins(5000);
    Taps({"BuyWithCoins", "Drive"});
    player.WaitFor("Level_1");
    GetIntoCar(player);
    EXPECT_EQ(Cars::instance->carName, kPackageCar);

    // Takes effect with the relaunch below, so the car can come only from the package stored
    // earlier.
    options.engine.offline = true;
    OpenMenu();
    EnterGarage();
    Taps({"Drive"});
    player.WaitFor("Level_1");
    GetIntoCar(player);
    EXPECT_EQ(Cars::instance->carName, kPackageCar);
}

TEST_F(DownloadsTest, CancellingAsksFirstAndStepsBack) {
    // The transfer never finishes by itself, so the questions can be answered without a race.
    ServePack(kPackageCar, Manner::Stall);
    StepOntoPackageCar();
    // Declines once and then cancels, which shows that the download panel is still usable after
    // "KeepDownloading".
    for (const char* label : {"CancelDownload", "KeepDownloading", "CancelDownload", "StopDownload"}) player.Tap(label);
    EXPECT_EQ(CarOnShow(), kCarBefore);
    EXPECT_FALSE(LevelPackManager::HasPackFile(kPackageCar));
    ExpectRetryToWork();
}

TEST_F(DownloadsTest, AFailedDownloadIsReportedAndCanBeTriedAgain) {
    ServePack(kPackageCar, Manner::CutOff);
    StepOntoPackageCar();
    ExpectSteppedBackWith("No connection");
    player.Back();
    ExpectRetryToWork();
}

TEST_F(DownloadsTest, PackagesThatCantBeDeliveredArePassedOverUntilTheNextLaunch) {
    OpenMenu();
    const std::vector<std::string> names = LevelPackManager::instance->packNames;
    ASSERT_GE(names.size(), 4u);
    // Three kinds of failure in a row: an error status, a broken transfer and a complete answer
    // that isn't a package. The fourth package is left as it is and must still be reached.
    server.Serve(kPackages + names[0], {"", 500});
    ServePack(names[1], Manner::CutOff);
    server.Serve(kPackages + names[2], {"not a package"});
    const auto asked = [&](const std::string& car) {
        return std::ranges::count(server.Requests(), kPackages + car, &LoopbackServer::Request::target);
    };
    EnterGarage();
    EXPECT_TRUE(RunUntil([&] { return LevelPackManager::HasPackFile(names[3]); }));
    player.Back();
    player.WaitFor("Tarnhill_Menu");
    // A second visit within the same launch must not ask for the failed packages again, so each
    // count stays at 1.
    EnterGarage();
    Settle();
    for (int index = 0; index < 3; ++index) EXPECT_EQ(asked(names[index]), 1) << names[index];
    EXPECT_FALSE(LevelPackManager::HasPackFile(names[2]));

    // A new launch forgets the failures, and the first package is asked for a second time.
    OpenMenu();
    EnterGarage();
    EXPECT_TRUE(RunUntil([&] { return asked(names[0]) == 2; }));
}

TEST_F(DownloadsTest, AMissingManifestIsFetchedFirst) {
    // The manifest is served with an error while the car's own package is left alone. The download
    // still fails, because the manifest has to arrive first.
    ServePack("Android", Manner::Whole, 500);
    StepOntoPackageCar();
    ExpectSteppedBackWith("No connection");
    player.Tap("Ok");
    ServePack("Android", Manner::Whole);
    ExpectRetryToWork();
}

TEST_F(DownloadsTest, NothingIsFetchedOfflineOrWithoutRoom) {
    OpenMenu();
    EnterGarageWith(kCarBefore);
    // EnterGarageWith has switched the network back on, so it is turned off again for the first
    // half.
    Device::Info().hasNetwork = false;
    player.Tap("NextCar");
    ExpectSteppedBackWith("No connection");
    player.Tap("Ok");

    Device::Info().hasNetwork = true;
    // One megabyte too few: 27 is refused and 28, further down, is accepted, which pins the limit
    // exactly.
    Device::Info().freeMegabytesOverride = 27;
    player.Tap("NextCar");
    ExpectSteppedBackWith("Oops! Storage is full");
    player.Back();
    EXPECT_FALSE(LevelPackManager::HasPackFile(kPackageCar));

    Device::Info().freeMegabytesOverride = 28;
    ExpectRetryToWork();
}

TEST_F(DownloadsTest, AStalledDownloadIsGivenUp) {
    ServePack("Kaizo_Drift", Manner::Stall);
    OpenMenu();
    // Fetches this car's package beforehand, so the garage can open on it and the stalled one is
    // met by stepping backwards.
    LevelPackManager::instance->DownloadLoadBundleFromCacheInv("Vantora_Furia");
    Settle();
    EnterGarageWith("Vantora_Furia");
    player.Tap("PreviousCar");
    const float started = Time::Now();
    // Time runs ten times as fast to keep the wait short. The start was read from the same clock,
    // so the difference is still about 15, with some slack for the longer frames.
    Time::SetScale(10);
    ASSERT_TRUE(RunUntil([] { return ScreenReader::Shows("No connection"); }));
    EXPECT_NEAR(Time::Now() - started, 15, 1.5f);
    // The garage goes on to the car before the stalled one and does not return to the car the
    // player came from.
    EXPECT_EQ(CarOnShow(), "Vantora_GT");
}

TEST_F(DownloadsTest, ADownloadOutlivesTheGarage) {
    ServePack(kPackageCar, Manner::Trickle);
    StepOntoPackageCar();
    player.Back();
    player.WaitFor("Tarnhill_Menu");
    // The garage that began the download is gone by now, so the transfer can't depend on it to
    // finish.
    EXPECT_TRUE(RunUntil([] { return LevelPackManager::HasPackFile(kPackageCar); }));
}

TEST_F(DownloadsTest, ASelectedCarWhosePackageIsGoneOrBrokenIsFetchedAgain) {
    StepOntoPackageCar();
    ExpectOnShow(kPackageCar);
    Qel::CurrentCar = kPackageCar;
    const std::string file = PackageFile(kPackageCar).Path();

    Files::Remove(file);
    OpenMenu();
    EnterGarage();
    ExpectOnShow(kPackageCar);
    // The car alone isn't enough: the panel shown for the repeated download has to close as well.
    EXPECT_TRUE(RunUntil([] { return !BaseGarage::_inst->DownloadingPanel->ActiveSelf(); }, 3));

    // A file that is present but can't be loaded. This time the player is told and stepped back,
    // and the next try must replace the bad file.
    Files::Write(file, "not a package");
    OpenMenu();
    EnterGarage();
    ExpectSteppedBackWith("Download needed");
    player.Tap("Ok");
    ExpectRetryToWork();
}

TEST_F(DownloadsTest, ANewVersionOfTheAppDeletesThePackagesOnce) {
    StepOntoPackageCar();
    ExpectOnShow(kPackageCar);
    OpenMenu();
    // A relaunch under the same version keeps the package, so the deletion below is due to the
    // changed number.
    EXPECT_TRUE(LevelPackManager::HasPackFile(kPackageCar));
    // Stands for a launch by an older version, so the next one sees an update. The stored status
    // must be reset along with the file, or the car would still count as downloaded.
    Prefs::SetFloat("currentAppVersion", 0.5f);
    OpenMenu();
    EXPECT_FALSE(LevelPackManager::HasPackFile(kPackageCar));
    EXPECT_EQ(Prefs::GetInt(kPackageCar + "_status"), LevelPackManager::NOT_DOWNLOADED);
}

TEST_F(DownloadsTest, ACatalogueThatShrinksUnderTheOpenGarageLeavesItUsable) {
    OpenMenu();
    // The selected car is missing from the catalogue served next, so the garage must fall back to
    // the default car.
    Qel::CurrentCar = kCarBefore;
    ServeCatalogueOf({Qel::DefaultCar, "Highmoor_Trail"});
    EnterGarage();
    ExpectOnShow(Qel::DefaultCar);
    player.Expect("1/ 1");
    // The first category now holds a single car, so each tap leads into the next one. An empty
    // category shows its notice and can be stepped past.
    player.Tap("NextCar");
    player.Expect("No cars in this category yet");
    player.Tap("NextCar");
    ExpectOnShow("Highmoor_Trail");
}

}  // namespace
}  // namespace tarnhill
