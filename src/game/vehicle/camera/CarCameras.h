#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"
#include "game/vehicle/camera/CarTypeData.h"

namespace tarnhill {

class Camera;
class Cars;
enum class VehicleTypes;

/// The chase camera, on a level's main camera. It follows the player's car and chooses the view; the car's `Cars`
/// component carries a change of view out.
class CarCameras : public Component {
public:
    enum class Cameras { SmoothLookAt, MouseOrbit, FixedTo, Map, Temp, Interior, Near, Interior2 };

    static inline Ref<CarCameras> instance;
    /// Heard by the HUD: the driving controls are to be shown (true) or hidden while the camera moves.
    static inline PerLaunch<Event<bool>> ControlsShown;
    /// Heard by the HUD: the body type and name of the car that the camera has settled on, such as "SUV Vorra".
    static inline PerLaunch<Event<const std::string&>> CarTypeShown;

    std::shared_ptr<CarTypeData> carTypeData;
    VehicleTypes currentCarType{};
    Cameras mycamera = Cameras::SmoothLookAt;
    /// Copied from `carTypeData` in every frame in which the camera follows.
    float distance = 6, height = 0, pitchAngle = 0;
    float yawAngle = 160;  ///< Added to the target's heading: 0 looks from behind, 180 from the front.
    float rotationDamping = 2;
    float heightDamping = 5;
    float distanceDamping = 0.75f;
    bool isDynamicFOV = true;
    float FOVDamping = 0.1f;
    float FOVSpeedThreshold = 50;
    Vec2 FOVRange{45, 60};  ///< Below and from `FOVSpeedThreshold`.
    /// Where the damping has got to. A scene may set these for its opening shot.
    float currentYawRotationAngle = 0, currentHeight = 0, currentDistance = 0, currentPitchAngle = 0;

    bool stopCameraUpdate = false;  ///< Holds the camera where it is.
    bool isBackCam = false;         ///< The chase view looks from behind.
    bool overrideCam = false;
    bool isWaiting = true;
    bool isCamReady = false;
    bool isCharacterCam = false;
    bool headlightsOn = false;
    bool startUpdatingCamera = false;

    /// While unset, the scene's first driving model is taken.
    SceneObject* Target();
    void SetTarget(SceneObject* newTarget) { target = newTarget; }
    /// While unset, the scene's first car is taken.
    Cars* car();
    Camera* cam() const { return MainCam; }
    /// Loads the settings of the chosen car's body type.
    void RefreshVehicle();
    void LoadCarTypeData(std::string_view typeName);

    // Views: CarCamerasViews.cpp.

    /// Adds the scene "HUD", swings behind the car after a second, and shows the controls after another.
    void StartCam();
    void StartFreeCam();
    /// Swings behind the car, and shows the controls a second later.
    void CamReady();
    void LoadingHUD_button();
    /// Applies the stored view.
    void SetCamPos();
    /// The HUD's camera button: chase, dashboard, bonnet.
    void BackCam();
    /// The parking view: alternately from the front and from behind.
    void NormalCam();
    /// The opening view from the side.
    void InitialCam();
    /// The chase view, for watching the driver walk.
    void CharacterCam();

    /// How much higher the camera goes while the car points downhill. Each call advances the damping.
    float CameraUpDistance();
    Vec3 CameraPointRelativeToCar();
    void InteriorCam();
    void stopAnim(SceneObject& object);
    void FogActive(bool /*active*/) {}
    static float ClampAngle(float angle, float min, float max);
    /// Each moves its field in steps of a tenth of the way from `from` to `to`.
    Routine LerpHeight(float from, float to);
    Routine LerpDistance(float from, float to);
    Routine LerpPitch(float from, float to);
    /// The same for any field, with a step every `interval` seconds.
    Routine Glide(float CarCameras::*field, float from, float to, float interval);
    /// One frame of a demonstration flight around the target.
    void RotateCamAround();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Cars* ViewedCar();
    bool IsFollowing();
    void Follow(const SceneObject& followed);
    void ShowView(Cars& shownCar, int view);
    void CycleWithoutDashboard(Cars& shownCar);
    void CycleWithDashboard(Cars& shownCar);
    void ChooseHeading(const Cars& shownCar);

    Ref<SceneObject> target;
    Ref<Cars> _car;
    Ref<Camera> MainCam;
    float wantedFOV = 50;
    float _cameraupdistance = 0;
    bool isForcedBackCam = false;  ///< The next parking view looks from behind.
    bool saveFrontCamPos = false;  ///< The next press of the camera button doesn't advance the view.
    float resetCam = 0;            ///< The level time of the demonstration flight's last jump.
    Vec3 newpos;                   ///< Where that flight is drifting to.
};

}  // namespace tarnhill
