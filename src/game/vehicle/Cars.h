#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"

namespace tarnhill {

class AudioSource;
class Camera;
class CarCameras;
struct Material;
class MeshRenderer;
class VehicleControl;

/// A player car's identity and body: its name and paint, what each camera position shows of it, its needles, and
/// its horn and indicator sounds. Every model reference is optional.
class Cars : public Component {
public:
    enum class allCamPos { interior = 0, bonet = 1, normal = 2, far = 3 };

    /// The car created last.
    static inline Ref<Cars> instance;

    std::string carName;    ///< As in the catalogue; part of every key stored for this car.
    int carUnlockCost = 0;  ///< At 0 the car counts as unlocked.
    bool unlockedByDefualt = true;
    bool isConceptCar = false;  ///< Its paint can't be changed.
    bool isPinkVorra = false;
    bool isAutorizedVehicle = false;
    bool isClearSightRequired = false;
    bool isHeavyVehicle = false;
    Template SkidMarksTemplate;
    float SkidMarkWidth = 0.275f;

    Ref<MeshRenderer> body;
    int myMaterialNumInOrder = 0;                        ///< The paint's slot in `body`.
    std::vector<std::shared_ptr<Material>> myMaterials;  ///< Element 4 is the accent colour.
    Ref<MeshRenderer> leftDoor, rightDoor, flag;         ///< Hidden together with the body.
    std::vector<Ref<SceneObject>> ToHide;                ///< Likewise.
    Ref<MeshRenderer> qelLogo_1, qelLogo_2;              ///< Hidden in the dashboard view.
    Ref<SceneObject> character;                          ///< The seated driver.
    Ref<SceneObject> interior;                           ///< The cabin as the close views show it.
    Ref<SceneObject> interiorPoint;                      ///< The dashboard view's camera mount.
    Ref<SceneObject> interiorPoint2;                     ///< The bonnet view's.
    Ref<SceneObject> speedometer, tacometer;             ///< Needles that turn about their z axis.
    Ref<SceneObject> steeringWheel;                      ///< Turned by the level controller.

    Ref<VehicleControl> myCar;
    allCamPos currentCamPos = allCamPos::normal;
    /// Raised by the chase camera once it has chosen `currentCamPos`.
    Event<> OnCamPosSet;

    bool isCarUnlocked() const;
    void SetIsCarUnlocked(bool unlocked);
    bool isColor2Unlocked() const { return StoredFlag("Color2 unlocked"); }
    bool isColor3Unlocked() const { return StoredFlag("Color3 unlocked"); }
    bool isColor4Unlocked() const { return StoredFlag("Color4 unlocked"); }
    void SetIsColor2Unlocked(bool unlocked) { StoreFlag("Color2 unlocked", unlocked); }
    void SetIsColor3Unlocked(bool unlocked) { StoreFlag("Color3 unlocked", unlocked); }
    void SetIsColor4Unlocked(bool unlocked) { StoreFlag("Color4 unlocked", unlocked); }
    /// Black when none is stored.
    Color currentColor() const;
    void SetCurrentColor(Color color);
    /// Repaints the body and stores the colour.
    void SwitchColor(Color color);

    /// Puts the camera at `currentCamPos` and shows the parts that belong to that view. Only for the driven car.
    void ChangeCamera();
    void UpdateGuages();
    void EnableSkidmarks();

    /// The sounds exist only in a level.
    void Honk();
    void PlayBlinkerAudio();
    /// Starts and stops the indicator's tick.
    void StartBlinker();
    void StopBlinker();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { UpdateGuages(); }

    bool StoredFlag(const char* suffix) const;
    void StoreFlag(const char* suffix, bool value);
    void ApplyStoredPaint();
    void CreateSounds();
    void MountCamera(SceneObject& mount, float nearClip);
    void ShowOutside(bool shown);
    void ShowLogos(bool shown);
    void ShowIndicatorLamps(bool shown);

    Ref<Camera> MainCam;
    Ref<CarCameras> cam;
    Ref<AudioSource> honk;
    Ref<AudioSource> blinkerAudio;
};

/// Paints a decorative car in a random colour each time it is enabled.
class CarsRandomColorSwitch : public Component {
public:
    Ref<MeshRenderer> body;
    int myMaterialNumber = 0;
    std::vector<Color> colorList{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0.9215686f, 0.0156863f}};

    void RandomizeCarColor();

private:
    void OnEnable() override { RandomizeCarColor(); }
};

}  // namespace tarnhill
