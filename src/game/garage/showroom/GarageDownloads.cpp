// How `BaseGarage` gets the cars that come as packages.
#include <array>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "game/garage/showroom/BaseGarage.h"
#include "game/level/LevelSupport.h"
#include "game/services/packages/LevelPackManager.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

constexpr std::array DownloadingCarText{
    "WE’RE REVVING UP THE ENGINES. \nGET READY TO ZOOM!",
    "A FEW SECONDS MORE. YOUR MEAN MACHINE IS GETTING BUFFED!",
    "HOLD ON… WE’RE ADDING THE FINISHING TOUCHES TO YOUR CAR!",
    "ALMOST DONE… \nTHE POLISH JOB WILL MAKE YOUR CAR AS GOOD AS NEW!",
    "HANG ON… WE ARE GETTING ALL FUELED UP!",
};

// The interval between two calls of CheckProgress; an interval in which no pack is finished counts
// as a stall.
constexpr float kStallSeconds = 15;
/// The bar runs up to here by itself; each of the last `kPacksOnBar` packs fills an equal share of the rest.
constexpr float kOpeningFill = 0.6f;
constexpr float kPacksOnBar = 6;

LevelPackManager& Packs() { return *LevelPackManager::Instance(); }

int StatusOf(const std::string& carName) {
    const int index = Packs().PackIndex(carName);
    // A negative index means the manager doesn't list the car. It is reported as not downloaded,
    // so callers need no case of their own for it.
    return index < 0 ? LevelPackManager::NOT_DOWNLOADED : Packs().GetPackStatus(index);
}

bool IsStored(const std::string& carName) {
    const int status = StatusOf(carName);
    return status == LevelPackManager::IS_DOWNLOADED || status == LevelPackManager::IS_LOADED_IN_MEMORY;
}

bool HasRoomForDownloads() {
    constexpr float kMegabytesPerCar = 1.5f, kReserve = 20;
    // Room is asked for the whole window and not for one car: a count of 4 needs more than 4 * 1.5
    // + 20 = 26 megabytes, and exactly 26 is refused.
    return static_cast<float>(Device::FreeMegabytes()) >
           static_cast<float>(*Qel::AssetBundleDownloadCarCount) * kMegabytesPerCar + kReserve;
}

/// The package cars among the shown one and those after it that are downloaded together.
std::vector<std::string> CarsOfWindow() {
    // With the shown car at index 3 and a count of 3, this looks at places 3, 4 and 5 and keeps
    // those that are packages. It stops at the first place without a car, and a count of 0 or less
    // still looks at the shown one.
    std::vector<std::string> names;
    for (int offset = 0; offset < std::max(1, *Qel::AssetBundleDownloadCarCount); ++offset) {
        const std::optional<BaseGarage::Car> car = BaseGarage::CarAt(Qel::Last_Current_Index + offset);
        if (!car) break;
        if (car->_IsAssetBundle) names.push_back(car->_CarName);
    }
    return names;
}

bool IsShownCar(const std::string& carName) {
    const std::optional<BaseGarage::Car> car = BaseGarage::ShownCar();
    return car && car->_CarName == carName;
}

}  // namespace

// Connects the pack manager's events to the garage. tempCarCounter holds the packs that are still
// pending: a request adds one, while a stored pack, a counted failure or a delivered model takes
// one off, never going below zero.
void BaseGarage::ListenToPackages() {
    PackDownloadEvents& downloads = LevelPackManager::Downloads();
    downloads.PackRequested.Subscribe(this, [this] {
        ++tempCarCounter;
        ShowDownloadCount();
    });
    // A pack that was asked for during an earlier visit has never been counted.
    downloads.PackStored.Subscribe(this, [this] { tempCarCounter = std::max(0, tempCarCounter - 1); });
    downloads.PackFailed.Subscribe(this, [this](const std::string& name, bool counted) { PackFailed(name, counted); });
    downloads.ShowDownloadProgress.Subscribe(this, [this] { ShowDownloadProgress(); });
    downloads.DownloadNextCar.Subscribe(this, [this] {
        // The panel of a category change waits for one car only, and the background downloads go on after it.
        ShowDownloadProgress();
        DownloadNextCar();
    });
    downloads.RedownloadStarted.Subscribe(this, [this] {
        // Counted before the panel opens, so that the first text on the panel includes this pack.
        ++tempCarCounter;
        OpenDownloadPanel(ShownCar().value_or(Car{})._CarName);
    });
    downloads.ShowRedownloadCarPopup.Subscribe(this, [this] { ShowRedownloadCarPopup(); });

    CarReceiverEvents& models = LevelPackManager::ToGarage();
    models.InstantiateAssetBundleCar.Subscribe(this,
                                               [this](const Template& model) { InstantiateAssetBundleCar(model); });
    models.InstantiateAssetBundleCarDependency.Subscribe(
        this, [this](const CarModelRequest& request) { InstantiateAssetBundleCarDependency(request); });
    models.LoadFailed.Subscribe(this, [this](const std::string& name) {
        // A failure matters here only if it concerns the shown car and no model is standing in the
        // garage; otherwise it passes without a popup.
        if (IsShownCar(name) && !_currentVisibleCar) ShowNoInternetPopup();
    });
}

// Showing a package car -------------------------------------------------------------------------------------------

void BaseGarage::ShowPackageCar(const Car& car, Arrival arrival) {
    if (arrival == Arrival::Previous) Log::Debug("FLOWS:BG HandleAssetBundle");
    // A stored pack needs neither a network nor free space, so it is dealt with before both tests.
    if (IsStored(car._CarName)) {
        Log::Debug("File Downloaded ");
        return LoadPackageCar(car._CarName);
    }
    if (arrival != Arrival::CategoryChange && !Device::IsReachable()) return ShowNoInternetPopup();
    if (!HasRoomForDownloads()) {
        TakeBackToThePreviousCar();
        Vantrel::DialogManager::Instance()->ShowInfo({.text = "Oops! Storage is full"});
        return;
    }
    // Has to come before the timers below are set, because opening the panel cancels all of them.
    // It also sets awaitedCar, which DownloadWindow reads.
    OpenDownloadPanel(car._CarName);
    _vehicleChanged.Raise(car);
    // A category change requests the shown car alone, with no window and no stall check, and
    // leaves stopAutoDownload as it was.
    if (arrival == Arrival::CategoryChange) return Packs().DownloadLoadBundleFromCacheInv(car._CarName);
    if (arrival == Arrival::Previous) stallCheck = Every(kStallSeconds, kStallSeconds, [this] { CheckProgress(); });
    // While this is true, PackFailed treats no failure as a background one, and
    // FinishDownloadIfDone waits for every pending pack and not just for the awaited car.
    Qel::stopAutoDownload = true;
    pendingWindow = StartRoutine(DownloadWindow(arrival));
}

void BaseGarage::LoadPackageCar(const std::string& carName) {
    // Stays set during the load; InstantiateAssetBundleCar clears it after placing the model.
    Qel::isCacheingFromGarage = true;
    Packs().LoadBundle(carName);
}

void BaseGarage::InstantiateAssetBundleCar(const Template& model) {
    Log::Debug("FLOWS:BG InstantiateAssetBundleCar");
    if (!model) return TakeBackToThePreviousCar();
    // The model arrives some time after the request, and the player may have moved on by then, so
    // one that isn't for the shown car is dropped.
    if (!IsShownCar(model.name)) return;
    PlaceModel(model);
    Qel::isCacheingFromGarage = false;
}

void BaseGarage::InstantiateAssetBundleCarDependency(const CarModelRequest& request) {
    Log::Debug("FLOWS:BG InstantiateAssetBundleCarDependency");
    // The model moves from pending to finished, which leaves the total alone: with three pending,
    // "0/3 Cars" becomes "1/3 Cars".
    tempCarCounter = std::max(0, tempCarCounter - 1);
    // The model is at hand, so nothing is left to load when the panel closes.
    awaitedCar.clear();
    ++progressToAdd;
    ShowDownloadCount();
    startDownloadAnim = false;
    if (FillImage) FillImage->fillAmount = 1;
    closingPanel = StartRoutine(DelayPopup());
    // The panel closes for whichever model arrives, but dependencies are loaded for the shown car
    // alone.
    if (IsShownCar(request.asset.name)) StartRoutine(Packs().LoadDependencyForGarage(request));
}

// The common way out of refused, failed and cancelled downloads. The panel closes first, because
// closing cancels the timers and clears awaitedCar, and done last it would do so to a download
// begun for the previous car.
void BaseGarage::TakeBackToThePreviousCar() {
    CloseDownloadPanel();
    ShowNavigation(true);
    _Previous();
}

void BaseGarage::ShowNoInternetPopup() {
    TakeBackToThePreviousCar();
    SetShown(NoInternetPopup, true);
}

void BaseGarage::ShowRedownloadCarPopup() {
    TakeBackToThePreviousCar();
    SetShown(CarRedownloadPopup, true);
}

// The download panel ----------------------------------------------------------------------------------------------

void BaseGarage::OpenDownloadPanel(const std::string& carName) {
    Log::Debug("Showing Downloading Panel");
    // Clears what an earlier download left behind: its timers, its count and its bar. The new name
    // is stored afterwards, since closing empties awaitedCar.
    CloseDownloadPanel();
    awaitedCar = carName;
    startDownloadAnim = true;
    SetShown(DownloadingPanel, true);
    ShowDownloadCount();
    ShowNextDownloadText(DownloadingText);
}

void BaseGarage::CloseDownloadPanel() {
    // The delayed close is cancelled too, or one left over from the last download could hide a
    // panel opened within its second of waiting.
    for (Timer* timer : {&stallCheck, &pendingWindow, &closingPanel}) timer->Cancel();
    awaitedCar.clear();
    startDownloadAnim = false;
    progressToAdd = 0;
    if (FillImage) FillImage->fillAmount = 0;
    SetShown(DownloadingPanel, false);
    SetShown(DownloadingCancelConfirmPanel, false);
}

Routine BaseGarage::DownloadWindow(Arrival arrival) {
    if (!Packs().isCarManifestLoaded) co_await LoadManifest();
    // Tested again after the wait, because a manifest that couldn't be loaded leaves the flag
    // false.
    if (!Packs().isCarManifestLoaded) co_return ShowNoInternetPopup();
    // A copy, because events raised during the loop can clear or replace awaitedCar, and the test
    // inside looks for just that.
    const std::string wanted = awaitedCar;
    for (const std::string& name : CarsOfWindow()) {
        // A request can fail at once, and that ends the window.
        if (awaitedCar != wanted) break;
        // Moving on to the next car requests only packs marked as not downloaded; other arrivals
        // request each pack in the window.
        if (arrival == Arrival::Next && StatusOf(name) != LevelPackManager::NOT_DOWNLOADED) continue;
        Log::Debug("LCFC {} {}", arrival == Arrival::Next ? "Next" : "HandleAssetBundle", name);
        Packs().DownloadLoadBundleFromCacheInv(name);
    }
    Log::Debug("tempCarCounter {}", tempCarCounter);
    // If nothing is pending by now, there may be no later event to close the panel, so completion
    // is tested here as well.
    FinishDownloadIfDone();
}

Routine BaseGarage::LoadManifest() { return Packs().LoadManifestToPersistentDataPath(); }

void BaseGarage::ShowNextDownloadText(Text* field) {
    constexpr int kCount = DownloadingCarText.size();
    // The clamp keeps a stored number that is out of range from reading past the array. With five
    // texts, number 4 is followed by (4 + 1) % 5 = 0, and the count moves on even if there is no
    // field to fill.
    const int number = Clamp(*Qel::DownloadingTextCount, 0, kCount - 1);
    if (field) field->text = DownloadingCarText[number];
    Qel::DownloadingTextCount = (number + 1) % kCount;
}

void BaseGarage::ShowDownloadCount() {
    if (!DownloadingPercentageText) return;
    // The total is made of finished and pending packs: 2 and 3 read "2/5 Cars". The lower limit of
    // 1 gives "0/1 Car" before anything has been counted.
    const int total = std::max(1, progressToAdd + tempCarCounter);
    DownloadingPercentageText->text = fmt::format("{}/{} {}", progressToAdd, total, total > 1 ? "Cars" : "Car");
}

void BaseGarage::ShowDownloadAnim() {
    if (!FillImage) return;
    // Each step is 0.7 * barAcceleration, and barAcceleration grows by 0.0006 a call, so a step is
    // 0.00042 longer than the last and the bar speeds up. Past kOpeningFill the bar stops by
    // itself and ShowDownloadProgress takes over.
    FillImage->fillAmount += Lerp(0, 0.7f, barAcceleration);
    barAcceleration += 0.0006f;
    if (FillImage->fillAmount > kOpeningFill) startDownloadAnim = false;
}

void BaseGarage::ShowDownloadProgress() {
    // No panel is waiting, so a background pack moves neither the text nor the bar.
    if (awaitedCar.empty()) return;
    ++progressToAdd;
    ShowDownloadCount();
    startDownloadAnim = false;
    // The fill follows what is still pending: 3 packs give 3 / 6, halfway from 1 to 0.6, which is
    // 0.8, and none gives a full bar.
    if (FillImage) FillImage->fillAmount = Lerp(1, kOpeningFill, static_cast<float>(tempCarCounter) / kPacksOnBar);
    FinishDownloadIfDone();
}

void BaseGarage::PackFailed(const std::string& carName, bool wasCounted) {
    if (wasCounted) tempCarCounter = std::max(0, tempCarCounter - 1);
    // Ending here, the background downloads would stop at one package that the server can't deliver, and ask for
    // it again at every visit and for no other.
    const auto& names = Packs().packNames;
    // The range is tested before the name is read, because DownloadNextCar leaves the index at or
    // past the end when the list runs out.
    const bool isBackground = !Qel::stopAutoDownload && downloadingCarNo >= 0 && downloadingCarNo < std::ssize(names) &&
                              names[downloadingCarNo] == carName;
    if (isBackground) DownloadNextCar();
    if (awaitedCar.empty()) return;
    // Losing the awaited car ends the wait. Any other pack may have been the last one pending, so
    // completion is tested again.
    carName == awaitedCar ? ShowNoInternetPopup() : FinishDownloadIfDone();
}

void BaseGarage::FinishDownloadIfDone() {
    // The awaited car must be stored and, while a window is being fetched, nothing may be pending.
    // Once background downloads are allowed, the pending packs no longer hold the panel open.
    if (!IsStored(awaitedCar) || (Qel::stopAutoDownload && tempCarCounter > 0)) return;
    if (FillImage) FillImage->fillAmount = 1;
    closingPanel = StartRoutine(DelayPopup());
    // The exchange empties awaitedCar before the load starts, so a progress event that follows
    // finds nobody waiting and can't load the car a second time.
    LoadPackageCar(std::exchange(awaitedCar, {}));
}

Routine BaseGarage::DelayPopup() {
    Log::Debug("FLOWS:BG  DelayPopup");
    // Otherwise the check could come due while the full bar is still on view and cancel a download
    // that has finished.
    stallCheck.Cancel();
    co_await Seconds(1);
    Log::Debug("after 1 sec");
    CloseDownloadPanel();
}

// Cancelling ------------------------------------------------------------------------------------------------------

void BaseGarage::CheckProgress() {
    // The exchange stores the present count and returns the one from the last check. Going from 2
    // to 3 passes; 3 and 3 again cancels the download.
    if (std::exchange(previousProgress, progressToAdd) != progressToAdd) return;
    CancelDownloadYes();
    SetShown(NoInternetPopup, true);
}

void BaseGarage::CancelDownload() {
    Log::Debug("FLOWS:BG  CancelDownload");
    SetShown(DownloadingCancelConfirmPanel, true);
}

void BaseGarage::CancelDownloadNo() {
    Log::Debug("FLOWS:BG  CancelDownloadNo");
    SetShown(DownloadingCancelConfirmPanel, false);
}

void BaseGarage::CancelDownloadYes() {
    Log::Debug("FLOWS:BG  CancelDownloadYes");
    Packs().CancelDownload();
    // Done before the step back, because CarsOfWindow starts at the shown car and would otherwise
    // name a different set.
    for (const std::string& name : CarsOfWindow()) Packs().SetStatusofCancelledCars(name);
    tempCarCounter = 0;
    TakeBackToThePreviousCar();
}

// Background downloads --------------------------------------------------------------------------------------------

void BaseGarage::StartBackgroundDownload() {
    if (!Device::IsReachable() || !HasRoomForDownloads()) return;
    if (!Packs().isCarManifestLoaded) {
        // This call only fetches the manifest and requests no pack; it takes a later call to begin
        // the downloads.
        StartRoutine(LoadManifest());
        return;
    }
    for (int index = 0; index < std::ssize(Packs().packNames); ++index) {
        // One that failed in this launch waits for the next.
        if (Packs().GetPackStatus(index) != LevelPackManager::NOT_DOWNLOADED ||
            Packs().HasFailed(Packs().packNames[index]))
            continue;
        // Remembered so that DownloadNextCar goes on from here and PackFailed can tell this pack
        // from those of a window. One pack is requested per call.
        downloadingCarNo = index;
        return Packs().DownloadLoadBundleFromCacheInv(Packs().packNames[index]);
    }
}

void BaseGarage::DownloadNextCar() {
    if (!Device::IsReachable() || !HasRoomForDownloads() || !Packs().isCarManifestLoaded) return;
    do {
        // The index moves before it is used, so the pack just dealt with isn't requested again.
        // From 4, with pack 5 marked as failed, the loop ends at 6.
        if (++downloadingCarNo >= std::ssize(Packs().packNames)) return;
    } while (Packs().HasFailed(Packs().packNames[downloadingCarNo]));
    Packs().DownloadLoadBundleFromCacheInv(Packs().packNames[downloadingCarNo]);
    if (downloadingCarNoText) downloadingCarNoText->text = std::to_string(downloadingCarNo + 1);
}

}  // namespace tarnhill
