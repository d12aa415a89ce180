#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Template.h"
#include "engine/online/AnalyticsService.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {

class Cars;
class Image;
class MouseOrbitImproved;
class Text;
struct CarModelRequest;

/// The garage's controller. It shows one car of one category on the turntable, and unlocks, paints, downloads and
/// selects that car. Its place in the catalogue is stored: `CurrentCarCategory` and `Last_Current_Index`.
class BaseGarage : public Component {
public:
    using Car = _DynamicCarProperties;

    static inline Ref<BaseGarage> _inst;
    static inline PerLaunch<VehicleTypes> curVehicleType{VehicleTypes::CAR};
    /// The world height of the turntable's top, to which stepping back returns the spawn point.
    static constexpr float kSpawnHeight = 1.5f;
    static constexpr float kTallCarSpawnHeight = 2.75f;

    // Browsing (BaseGarage.cpp) -----------------------------------------------------------------------------------

    Ref<SceneObject> carSpawnPoint;
    Ref<SceneObject> NextButton, PreviousButton, CategoryUpBtn, CategoryDownBtn;
    Ref<SceneObject> GarageLoadingPopup;  ///< Up while a newer catalogue is applied.
    Ref<Text> GarageLoadingPopupText;

    bool AutoAdjustCam = false;  ///< Leaves the camera's place and `newFOV` to an `AutoAdjustCamera`.
    float newFOV = 50;
    float GarageCamMargin = 1, HeightOffset = 0;  ///< Of the shown car, for the camera.
    VehicleColorTypes curVehicleColorTypes = VehicleColorTypes::ALL_COLOR;

    VehicleEvent _vehicleChanged;  ///< Another car is on show, or the state of this one has changed.
    VehicleCategoryEvent _categoryChanged;

    /// The cars of the current category. Good until the catalogue's lists are rebuilt.
    static const std::vector<Car>& LocalGarageOrder();
    /// The car at a place of that list, by default the current one; nothing beyond its ends.
    static std::optional<Car> CarAt(int index);
    static std::optional<Car> ShownCar();

    SceneObject* CurrentVisibleCar() const { return _currentVisibleCar; }
    Cars* CurrentCarScript() const { return _currentCarScript; }
    /// Of the shown car or, between two cars, of the last one.
    const Bounds& GetCurrentCarBounds();
    float GetCurrentCarLength() { return GetCurrentCarBounds().Size().z; }
    float GetCurrentVehicleAspect();

    /// Past either end of a category these move the category strip on.
    void _Next();
    void _Previous();
    /// `category` is a member name of `VehicleCategory`.
    void SetCarCategory(const std::string& category, float delay);
    /// Makes the shown car the player's and starts the next level.
    void SelectCar();
    /// Brings the catalogue in line with the stored unlock flags and, a moment later, announces the shown car again.
    Routine ReInit();
    void ReLoadLocalGarage();

    // Unlocking (GarageUnlocking.cpp) -----------------------------------------------------------------------------

    /// A car has just become the player's.
    Event<> carUnlocked;

    static int VideosLeft(const Car& car);
    void CoinPurchaseButton();
    void BluePrintPurchaseButton();
    void KeyPurchaseButton();
    void WatchVideoToUnlockCar();
    void UnlockCarbyAds();
    /// Putting the purchase off needs no action.
    void LaterCar() {}

    // Colours (GarageColours.cpp) ---------------------------------------------------------------------------------

    /// Videos still needed for the fourth colour.
    static int ColorVideosLeft(const Car& car);
    /// A colour button names its slot, 1 to 4, and then passes its image.
    void CurrentColorNoToUnlock(int num) { currentColorNoToUnlock = num; }
    void ColorButton_MultipleColor_func(const Image& tempImage);
    void UnlockCarColor();
    /// Opens the colour slider; only the first time costs coins.
    void ColorSliderPurchaseButton();
    void SliderColorApplication(Color color);
    /// These buttons have no effect.
    void LaterColorSlider() {}
    void ColorButtonPinkVorra() {}
    static void CheckForColorUnlockCars();
    /// Gives the players of the version before colour videos the first three colours of their cars, once.
    static void CarColorCheckUpdateScenario();

    // Downloads (GarageDownloads.cpp) -----------------------------------------------------------------------------

    /// Any of these may be absent.
    Ref<SceneObject> DownloadingPanel, DownloadingCancelConfirmPanel, NoInternetPopup, CarRedownloadPopup;
    Ref<Text> DownloadingText, DownloadingPercentageText, downloadingCarNoText;
    Ref<Image> FillImage;

    /// Starts to fetch the package cars one after another, unseen.
    void StartBackgroundDownload();
    /// Asks whether to cancel.
    void CancelDownload();
    void CancelDownloadYes();
    void CancelDownloadNo();
    void TakeBackToThePreviousCar();

private:
    struct Currency;
    /// How the garage came to a car, which decides what is downloaded with it.
    enum class Arrival { CategoryChange, Next, Previous };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ChooseFirstCategory();
    void GenerateCar();
    bool StepBy(int direction);
    void ShowCar(const Car& car, Arrival arrival);
    void PlaceModel(const Template& model);
    void RemoveModel();
    void SetCameraAngleAndColor();
    void EaseCamera();
    void ShowNavigation(bool shown);
    void Init();
    Routine ReLoadLocalGarageOrder();
    Routine checkForCarDataUpdate();
    Routine checkForManifestVersion();
    static void ReloadCatalogue();
    static void LogCarView();

    /// "car_name" and "car_no" of the shown car, then `more`.
    static std::vector<AnalyticsParameter> CarParameters(const Car& car, std::vector<AnalyticsParameter> more = {});
    /// Adds the car, the level last played and the visit to the pending event.
    static void LogCarAndVisit(const std::string& event, const Car& car);
    void Purchase(const Currency& currency);
    /// Counts one video towards the car. Returns its number, or 0 when no more were needed.
    int CountCarVideo(const Car& car);

    void SetCarColor(Color color);
    void WatchVideoToUnlockColor(Color color);
    void RewardColor(const Car& car, const std::string& modelName);
    static void OpenSlider();

    void ListenToPackages();
    void ShowPackageCar(const Car& car, Arrival arrival);
    void LoadPackageCar(const std::string& carName);
    void OpenDownloadPanel(const std::string& carName);
    Routine DownloadWindow(Arrival arrival);
    static Routine LoadManifest();
    static void ShowNextDownloadText(Text* field);
    void ShowDownloadCount();
    void ShowDownloadAnim();
    void ShowDownloadProgress();
    void PackFailed(const std::string& carName, bool wasCounted);
    void FinishDownloadIfDone();
    Routine DelayPopup();
    void CloseDownloadPanel();
    void CheckProgress();
    void DownloadNextCar();
    void InstantiateAssetBundleCar(const Template& model);
    void InstantiateAssetBundleCarDependency(const CarModelRequest& request);
    void ShowNoInternetPopup();
    void ShowRedownloadCarPopup();

    Ref<MouseOrbitImproved> _mouseRotator;
    Ref<SceneObject> _currentVisibleCar;
    Ref<Cars> _currentCarScript;
    std::string modelFor;  ///< The catalogue car that the model on the turntable stands for.
    Bounds lastBounds = Bounds::FromCenter({}, {1.8f, 1.3f, 4.2f});
    std::string previousCategory;
    bool ShowNextPrevButton = true;  ///< Clear while a package car is awaited.

    int currentColorNoToUnlock = 1;
    Color videounlockcolor = kClear;

    std::string awaitedCar;  ///< The one for which the download panel is up.
    int tempCarCounter = 0;  ///< Packs on their way.
    int progressToAdd = 0;   ///< Packs stored since the panel opened.
    int previousProgress = 0;
    int downloadingCarNo = 0;  ///< The pack index that the background downloads have reached.
    bool startDownloadAnim = false;
    float barAcceleration = 0;
    Timer stallCheck, pendingWindow, closingPanel;
};

}  // namespace tarnhill
